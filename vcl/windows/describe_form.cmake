# SPDX-License-Identifier: MIT
# Makes ui_NAME.h from a Qt Designer description, for the form layer on Windows: the same
# Ui::CLASS with setupUi() that Qt's uic makes, but building the form from the system's controls.
# Every property of the description has a meaning here or is named below as one that has none;
# anything else stops the build, so that nothing in the description is silently lost.
#   cmake -DUI=Unit1.ui -DOUTPUT=ui_Unit1.h -P describe_form.cmake
cmake_minimum_required(VERSION 3.25)

# The property with nothing to do on Windows: the window's language is the system's.
set(no_meaning locale)

file(READ ${UI} ui)
string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" ui "${ui}")
string(REGEX MATCH "<class>([A-Za-z0-9_]+)</class>" _ "${ui}")
set(class ${CMAKE_MATCH_1})

# The text of <TAG>...</TAG> inside SOURCE, in OUT.
function(inner source tag out)
  string(REGEX MATCH "<${tag}[^>]*>([^<]*)</${tag}>" _ "${source}")
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# A C++ string literal of a description's text.
function(literal text out)
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# The statements that give widget NAME (of class KIND) the property PROPERTY, whose element is
# BODY, appended to the variable `code`.
function(describe kind name property body)
  set(line "")
  if(property STREQUAL "geometry")
    foreach(part x y width height)
      inner("${body}" ${part} ${part})
    endforeach()
    if(kind STREQUAL "TForm")
      set(line "${name}->ClientWidth = ${width};\n    ${name}->ClientHeight = ${height};")
    else()
      set(line "${name}->SetBounds(${x}, ${y}, ${width}, ${height});")
    endif()
  elseif(property STREQUAL "windowTitle")
    inner("${body}" string text)
    literal("${text}" text)
    set(line "${name}->Caption = ${text};")
  elseif(property MATCHES "^(text|currentText)$")
    inner("${body}" string text)
    literal("${text}" text)
    set(line "${name}->SetText(${text});")
  elseif(property STREQUAL "font")
    inner("${body}" family family)
    literal("${family}" family)
    set(line "${name}->Font.Name = ${family};")
    if(NOT kind STREQUAL "TForm")
      string(APPEND line "\n    ${name}->ParentFont = false;")
    endif()
    if(body MATCHES "<underline>true</underline>")
      string(APPEND line "\n    ${name}->Font.Underline = true;")
    endif()
  elseif(property STREQUAL "fontHeight")
    inner("${body}" number height)
    set(line "${name}->Font.Height = ${height};")
  elseif(property STREQUAL "fontColor")
    foreach(part red green blue)
      inner("${body}" ${part} ${part})
    endforeach()
    set(line "${name}->Font.Color = RGB(${red}, ${green}, ${blue});")
  elseif(property STREQUAL "textHeight")
    inner("${body}" number value)
    set(line "${name}->TextHeight = ${value};")
  elseif(property MATCHES "^(left|top)$")
    inner("${body}" number value)
    string(SUBSTRING ${property} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${property} 1 -1 rest)
    set(line "${name}->${first}${rest} = ${value};")
  elseif(property STREQUAL "borderStyle")
    inner("${body}" string value)
    set(line "${name}->BorderStyle = ${value};")
  elseif(property MATCHES "^accessible(Name|Description)$")
    set(which ${CMAKE_MATCH_1})
    inner("${body}" string text)
    literal("${text}" text)
    set(line "${name}->Accessible${which} = ${text};")
  elseif(property STREQUAL "readOnly")
    inner("${body}" bool value)
    set(line "${name}->SetReadOnly(${value});")
  elseif(NOT property IN_LIST no_meaning)
    message(FATAL_ERROR "${UI}: ${name}'s property ${property} has no meaning on Windows yet")
  endif()
  if(line)
    set(code "${code}    ${line}\n" PARENT_SCOPE)
  endif()
endfunction()

# Each widget's part of the description runs to the next widget's start; widgets here are not
# nested beyond the form, so each property in a part is that widget's.
set(members "")
set(code "")
string(REGEX MATCHALL "<widget class=\"[A-Za-z]+\" name=\"[A-Za-z0-9_]+\">" starts "${ui}")
string(FIND "${ui}" "<customwidgets>" end)
string(SUBSTRING "${ui}" 0 ${end} ui)
set(rest "${ui}")
foreach(start IN LISTS starts)
  string(REGEX MATCH "class=\"([A-Za-z]+)\" name=\"([A-Za-z0-9_]+)\"" _ "${start}")
  set(kind ${CMAKE_MATCH_1})
  set(name ${CMAKE_MATCH_2})
  string(FIND "${rest}" "${start}" at)
  string(LENGTH "${start}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
  string(FIND "${rest}" "<widget " next)
  string(SUBSTRING "${rest}" 0 ${next} part)
  if(kind STREQUAL "TForm")
    set(form ${name})
  else()
    string(APPEND members "  ${kind}* ${name};\n")
    string(APPEND code "    ${name} = ${form}->Create<${kind}>();\n")
  endif()
  while(part MATCHES "<property name=\"([A-Za-z]+)\"")
    set(property ${CMAKE_MATCH_1})
    string(FIND "${part}" "<property name=\"${property}\"" from)
    string(SUBSTRING "${part}" ${from} -1 part)
    string(FIND "${part}" "</property>" to)
    string(SUBSTRING "${part}" 0 ${to} body)
    string(SUBSTRING "${part}" ${to} -1 part)
    describe(${kind} ${name} ${property} "${body}")
  endwhile()
endforeach()

file(READ ${UI} whole)
string(REGEX MATCHALL "<tabstop>[A-Za-z0-9_]+</tabstop>" tabstops "${whole}")
set(earlier "")
foreach(tabstop IN LISTS tabstops)
  inner("${tabstop}" tabstop later)
  if(earlier)
    string(APPEND code "    TForm::SetTabOrder(${earlier}, ${later});\n")
  endif()
  set(earlier ${later})
endforeach()

get_filename_component(source ${UI} NAME)
file(WRITE ${OUTPUT}.new "// Made from ${source} by describe_form.cmake; do not edit.
#pragma once

#include \"vcl/forms.h\"
#include \"vcl/stdctrls.h\"

namespace Ui {

class ${class} {
 public:
${members}
  void setupUi(TForm* ${form}) {
${code}  }
};

}  // namespace Ui
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
