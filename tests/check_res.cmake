# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the compiled Windows resources for the icon and the version strings.
# Usage: cmake -DRES=file.res -P check_res.cmake
file(READ "${RES}" hex HEX)

function(utf16_hex text out)
  string(HEX "${text}" ascii)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\100" wide "${ascii}")
  set(${out} "${wide}" PARENT_SCOPE)
endfunction()

foreach(expected
    "IDI_ICON1"
    "FileDescription" "Korvane Calculator"
    "FileVersion" "1, 0, 0, 1"
    "InternalName" "KorvaneCalc"
    "OriginalFilename" "KorvaneCalc.exe"
    "ProductName" " Korvane Calculator"
    "ProductVersion"
    "CompanyName" "LegalCopyright" "040904b0")
  utf16_hex("${expected}" needle)
  string(FIND "${hex}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing from the resources: '${expected}'")
  endif()
endforeach()

# Three icon images: 96 and 48 pixels at 8 bits (256 colours) and 32 pixels
# at 4 bits (16 colours), in a group icon directory
# (type 1, count 3) that follows the icon images.
string(FIND "${hex}" "000001000300" group)
if(group EQUAL -1)
  message(FATAL_ERROR "no icon group with three images")
endif()
foreach(bmp "2800000060000000c000000001000800" "28000000300000006000000001000800"
            "28000000200000004000000001000400")
  string(FIND "${hex}" "${bmp}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "icon image header ${bmp} not found")
  endif()
endforeach()
# The numeric version 1.0.0.1 in the fixed file info: signature 0xFEEF04BD.
string(FIND "${hex}" "bd04effe00000100000001000100000000000100" fixed)
if(fixed EQUAL -1)
  message(FATAL_ERROR "fixed file info does not read 1.0.0.1")
endif()
message(STATUS "resources ok")
