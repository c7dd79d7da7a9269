# The layers of the suite: every module folder with the module folders it may
# use. A module is one folder and one library target named after it
# (common/core -> common_core). Links point downwards only:
#   platform <- common/core <- engine, design, report, graphics <- ui <- cli
# The configure step refuses a link that is not listed here, and the layering
# test refuses an include that is not.
set(YAGI_LAYERS
    "platform/system:"
    "platform/terminal:platform/system"
    "platform/toolkit:platform/terminal"
    "platform/graphics:platform/system"
    "platform/display:platform/terminal,platform/graphics"
    "common/core:platform/system"
    "common/ui:common/core,platform/toolkit"
    "common/cli:common/core,platform/terminal"
    "argelon/engine:common/core"
    "argelon/design:argelon/engine"
    "argelon/report:argelon/engine"
    "argelon/graphics:argelon/engine,platform/graphics"
    "argelon/nec:common/core"
    "argelon/optimizer:argelon/engine"
    "argelon/ui:argelon/design,argelon/report,argelon/graphics,platform/display,common/ui"
    "argelon/cli:argelon/ui,argelon/nec,argelon/graphics,argelon/optimizer,common/cli"
    "skeldo/core:common/core"
    "skeldo/ui:skeldo/core,common/ui"
    "skeldo/cli:skeldo/ui,skeldo/core,common/cli"
    "dorvek/core:common/core"
    "dorvek/ui:dorvek/core,common/ui"
    "dorvek/cli:dorvek/ui,dorvek/core,common/cli"
    "tools/vectors:skeldo/core,dorvek/core,common/core")

# Sets <out> to the modules <module> links directly, as listed above.
function(yagi_layer_links module out)
  set(result "")
  foreach(entry IN LISTS YAGI_LAYERS)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 name)
    if(name STREQUAL module)
      list(LENGTH parts n)
      if(n GREATER 1)
        list(GET parts 1 links)
        string(REPLACE "," ";" result "${links}")
      endif()
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Sets <out> to every module <module> may reach: its links and theirs.
function(yagi_layer_reach module out)
  set(seen "")
  set(todo "${module}")
  while(todo)
    list(POP_FRONT todo current)
    yagi_layer_links("${current}" links)
    foreach(link IN LISTS links)
      if(NOT link IN_LIST seen)
        list(APPEND seen "${link}")
        list(APPEND todo "${link}")
      endif()
    endforeach()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# True when <module> is listed.
function(yagi_layer_known module out)
  set(found FALSE)
  foreach(entry IN LISTS YAGI_LAYERS)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 name)
    if(name STREQUAL module)
      set(found TRUE)
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
