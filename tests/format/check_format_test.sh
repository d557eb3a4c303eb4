#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layout check against small files laid out by hand: it passes the layout .clang-format
# gives, refuses each kind of departure from it and names the file, and never passes a file it
# could not read. A check that passed everything would let a misformatted tree through CI.
set -uo pipefail
check=$1
# These small files are laid out alike by every clang-format version, so where there is no
# clang-format 14 (which the check insists on for the tree) the check runs with the one there is.
if [ -z "${CLANG_FORMAT:-}" ] && ! { command -v clang-format-14 ||
  clang-format --version | grep -q 'version 14\.'; } >/dev/null 2>&1; then
  export CLANG_FORMAT=clang-format
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/laid_out.cpp" <<'CPP'
#include "core/date_key.h"

#include <QString>
#include <vector>

namespace tolve {

class Cell {
public:
    int index() const { return index_; }

private:
    int index_ = 0;
};

int first_marked(const std::vector<int>& kinds)
{
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        if (kinds[i] != 0)
            return i;
    }
    switch (kinds.size()) {
    case 0: return -1;
    default: break;
    }
    return -1;
}

}  // namespace tolve
CPP

# Each departure is the laid-out file with one thing changed.
sed 's/^int first_marked(const std::vector<int>& kinds)$/& {/; /^{$/d' "$work/laid_out.cpp" >"$work/brace_on_the_same_line.cpp"
sed 's/^        if (kinds/      if (kinds/' "$work/laid_out.cpp" >"$work/indent_of_two.cpp"
sed 's/^#include <QString>$/#include <vector>/; 4s/.*/#include <QString>/' "$work/laid_out.cpp" >"$work/includes_unsorted.cpp"
sed 's/const std::vector<int>& kinds/const std::vector<int> \&kinds/' "$work/laid_out.cpp" >"$work/pointer_to_the_right.cpp"
sed 's/^    case 0: return -1;$/        case 0: return -1;/' "$work/laid_out.cpp" >"$work/case_indented.cpp"

failures=0
# name | expected status | files | a name the output must hold ('' for none) | a name it must not
run_case() {
  local name=$1 want=$2 files=$3 must=$4 must_not=$5
  local args=() f
  for f in $files; do args+=("$work/$f"); done
  local out status
  out=$("$check" "${args[@]}" 2>&1)
  status=$?
  local fault=""
  [ "$status" -eq "$want" ] || fault="status $status, not $want"
  if [ -z "$fault" ] && [ -n "$must" ] && ! grep -q -- "$must" <<<"$out"; then fault="does not name $must"; fi
  if [ -z "$fault" ] && [ -n "$must_not" ] && grep -q -- "$must_not" <<<"$out"; then fault="names $must_not"; fi
  if [ -n "$fault" ]; then
    echo "FAIL $name: $fault; it said:"
    sed 's/^/    /' <<<"$out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

run_case LaidOutPasses 0 "laid_out.cpp" "" ""
run_case BraceOnTheSameLineIsRefused 1 "brace_on_the_same_line.cpp" brace_on_the_same_line.cpp ""
run_case IndentOfTwoIsRefused 1 "indent_of_two.cpp" indent_of_two.cpp ""
run_case UnsortedIncludesAreRefused 1 "includes_unsorted.cpp" includes_unsorted.cpp ""
run_case PointerToTheRightIsRefused 1 "pointer_to_the_right.cpp" pointer_to_the_right.cpp ""
run_case IndentedCaseIsRefused 1 "case_indented.cpp" case_indented.cpp ""
run_case OnlyTheMisformattedFileIsNamed 1 "laid_out.cpp indent_of_two.cpp" indent_of_two.cpp laid_out.cpp
run_case AMissingFileIsNoPass 1 "laid_out.cpp missing.cpp" missing.cpp ""
exit $((failures > 0))
