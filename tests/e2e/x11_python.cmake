# SPDX-License-Identifier: GPL-3.0-or-later
# TOLVE_X11_PYTHON: a Python 3 that can import Xlib (Debian's python3-xlib), for the end-to-end
# scenarios and the start-up benchmark. A Python of its own on PATH (pyenv, a venv) often lacks the
# Debian module, so the system interpreter is the fallback.
if(NOT TOLVE_X11_PYTHON)
  find_package(Python3 COMPONENTS Interpreter)
  set(_tolve_candidates ${Python3_EXECUTABLE} /usr/bin/python3)
  set(_tolve_found "")
  foreach(_candidate IN LISTS _tolve_candidates)
    if(_candidate AND EXISTS "${_candidate}")
      execute_process(COMMAND "${_candidate}" -c "import Xlib.ext.xtest"
                      RESULT_VARIABLE _tolve_rc OUTPUT_QUIET ERROR_QUIET)
      if(_tolve_rc EQUAL 0)
        set(_tolve_found "${_candidate}")
        break()
      endif()
    endif()
  endforeach()
  if(NOT _tolve_found)
    # Keep the tests registered, so that they fail visibly rather than silently not running.
    message(WARNING "No Python 3 with python3-xlib found; the end-to-end tests will fail. "
                    "Run scripts/install-deps.sh or set TOLVE_X11_PYTHON.")
    set(_tolve_found "${Python3_EXECUTABLE}")
  endif()
  set(TOLVE_X11_PYTHON "${_tolve_found}" CACHE FILEPATH "Python 3 with python3-xlib")
endif()
