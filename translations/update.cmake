# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DLUPDATE=... -DTS_FOLDER=... -DSOURCES=... -P update.cmake: brings
# every translation up to date with the sources' texts; with
# KORVANE_NEW_LANGUAGE=xx in the environment, starts korvanecalc_xx.ts.
# Locations are left out, so that a file changes only where a text does.
file(GLOB ts_files ${TS_FOLDER}/korvanecalc_*.ts)
set(new "$ENV{KORVANE_NEW_LANGUAGE}")
if(new)
  if(NOT new MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
    message(FATAL_ERROR "A language is named as xx or xx_YY (de, pt_BR), not ${new}")
  endif()
  list(APPEND ts_files ${TS_FOLDER}/korvanecalc_${new}.ts)
  list(REMOVE_DUPLICATES ts_files)
endif()
execute_process(COMMAND ${LUPDATE} -locations none -no-obsolete ${SOURCES} -ts ${ts_files}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed")
endif()
