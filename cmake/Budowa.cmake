# Build speed. Most of a file's compile time went into parsing the same Qt, STL and test headers
# again; these settings change how the targets are compiled, never what is built or tested:
# - precompiled headers: one per kind of target (the Qt modules it sees, the libraries from
#   outside it links, its own compile options), compiled by the kind's first target and reused
#   by the others;
# - unity builds: a library's or test program's sources compiled in a few batches;
# - a faster linker than ld.bfd where the toolchain has one.
# imagomet_przyspiesz_budowe() runs once, at the end of the top-level CMakeLists.txt: it walks
# every target defined by then, so new libraries and test programs get the same treatment.
# Sources of one target must not define the same name in their anonymous namespaces (or as
# static functions): in one batch that is a redefinition, or worse an overload that quietly wins
# a call meant for the other file's function. Rename one; where that would fight other work, a
# source is kept out with the source property SKIP_UNITY_BUILD_INCLUSION, a whole target with
# the target property IMAGOMET_BEZ_UNITY.

option(IMAGOMET_PCH "Precompile the headers most files include" ON)
option(IMAGOMET_UNITY "Compile the sources of a target in batches (unity build)" ON)
set(IMAGOMET_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
set(IMAGOMET_LINKER "" CACHE STRING "Linker for -fuse-ld= (empty: gold, else lld, where it works)")

# The headers of each module: a kind only holds the modules every one of its targets sees.
set(_imagomet_pch_stl <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map>
    <memory> <optional> <set> <span> <string> <utility> <vector>)
set(_imagomet_pch_Core <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QElapsedTimer>
    <QFile> <QFileInfo> <QHash> <QList> <QLocale> <QMap> <QObject> <QPointF> <QProcess> <QRectF>
    <QRegularExpression> <QSet> <QSettings> <QSize> <QString> <QStringList> <QTemporaryDir>
    <QTextStream> <QThread> <QTimer> <QVariant>)
set(_imagomet_pch_Gui <QColor> <QFont> <QGuiApplication> <QImage> <QKeyEvent> <QMouseEvent>
    <QPainter> <QPainterPath> <QPen> <QPixmap> <QTransform>)
set(_imagomet_pch_Sql <QSqlDatabase> <QSqlError> <QSqlQuery> <QSqlRecord>)
set(_imagomet_pch_Widgets <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog>
    <QDialogButtonBox> <QFileDialog> <QFormLayout> <QFrame> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QHeaderView> <QLabel> <QLineEdit> <QListWidget> <QMessageBox>
    <QPlainTextEdit> <QPushButton> <QRadioButton> <QScrollArea> <QSpinBox> <QStatusBar>
    <QTabWidget> <QTableView> <QTableWidget> <QToolButton> <QVBoxLayout> <QWidget>)
set(_imagomet_pch_GTest <gtest/gtest.h> <gmock/gmock.h>)
# In the order of the lists above. Qt Test stays out: its headers test macros whose values name
# each target's own folder.
set(_imagomet_pch_moduly Core Gui Sql Widgets GTest)

# Which of those modules a target sees, through every target it links, and the compile flags the
# libraries from outside hand it: -fopenmp and -pthread define _OPENMP and _REENTRANT, which the
# standard headers test, so a header precompiled without them is not used with them (GCC warns).
# Definitions and include folders do not matter to these headers. An imported target made in a
# subfolder is not visible here: pkg_check_modules(... IMPORTED_TARGET GLOBAL) makes it so.
function(_imagomet_moduly target out out_zewn)
  set(_widziane "")
  set(_zewn "")
  set(_kolejka ${target})
  set(_odwiedzone "")
  while(_kolejka)
    list(POP_FRONT _kolejka _t)
    if(_t IN_LIST _odwiedzone)
      continue()
    endif()
    list(APPEND _odwiedzone ${_t})
    foreach(_m IN ITEMS Core Gui Sql Widgets)
      if(_t STREQUAL "Qt6::${_m}")
        list(APPEND _widziane ${_m})
      endif()
    endforeach()
    if(_t MATCHES "^GTest::")
      list(APPEND _widziane GTest)
    endif()
    if(NOT TARGET ${_t})
      continue()
    endif()
    get_target_property(_imp ${_t} IMPORTED)
    get_target_property(_typ ${_t} TYPE)
    if(_imp)
      get_target_property(_o ${_t} INTERFACE_COMPILE_OPTIONS)
      if(_o)
        list(FILTER _o EXCLUDE REGEX "^-[DI]")
        list(APPEND _zewn ${_o})
      endif()
    endif()
    set(_deps "")
    if(NOT _imp AND NOT _typ STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_l ${_t} LINK_LIBRARIES)
      if(_l)
        list(APPEND _deps ${_l})
      endif()
    endif()
    get_target_property(_l ${_t} INTERFACE_LINK_LIBRARIES)
    if(_l)
      list(APPEND _deps ${_l})
    endif()
    foreach(_d IN LISTS _deps)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _d "${_d}")
      if(_d MATCHES "^::@" OR _d MATCHES "\\$<")
        continue()
      endif()
      list(APPEND _kolejka ${_d})
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES _widziane)
  list(REMOVE_DUPLICATES _zewn)
  list(SORT _zewn)
  set(${out} ${_widziane} PARENT_SCOPE)
  set(${out_zewn} ${_zewn} PARENT_SCOPE)
endfunction()

# Every target, a folder's subfolders before the folder's own (libraries before the programs).
function(_imagomet_wszystkie_cele katalog out)
  set(_cele "")
  get_property(_podkatalogi DIRECTORY ${katalog} PROPERTY SUBDIRECTORIES)
  foreach(_k IN LISTS _podkatalogi)
    _imagomet_wszystkie_cele(${_k} _pod)
    list(APPEND _cele ${_pod})
  endforeach()
  get_property(_wlasne DIRECTORY ${katalog} PROPERTY BUILDSYSTEM_TARGETS)
  list(APPEND _cele ${_wlasne})
  set(${out} ${_cele} PARENT_SCOPE)
endfunction()

function(imagomet_przyspiesz_budowe)
  _imagomet_wszystkie_cele(${PROJECT_SOURCE_DIR} _cele)
  set(_rodzaje "")
  foreach(_t IN LISTS _cele)
    get_target_property(_typ ${_t} TYPE)
    if(NOT _typ MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(_zrodla ${_t} SOURCES)
    list(FILTER _zrodla INCLUDE REGEX "\\.cpp$")
    list(LENGTH _zrodla _ile)
    if(_ile EQUAL 0)
      continue()
    endif()
    set(_jednostki ${_ile})
    get_target_property(_bez_unity ${_t} IMAGOMET_BEZ_UNITY)
    if(IMAGOMET_UNITY AND _ile GREATER 1 AND NOT _bez_unity)
      set_target_properties(${_t} PROPERTIES UNITY_BUILD ON
                            UNITY_BUILD_BATCH_SIZE ${IMAGOMET_UNITY_BATCH})
      math(EXPR _jednostki "(${_ile} + ${IMAGOMET_UNITY_BATCH} - 1) / ${IMAGOMET_UNITY_BATCH}")
      # In a batch every source is an included file, and GCC takes a class with external linkage
      # using a type of the file's anonymous namespace (a TEST_F class and its fixture, a member)
      # for a header's fault: a warning no source gives when compiled alone.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${_t} PRIVATE -Wno-subobject-linkage)
      endif()
    endif()
    _imagomet_moduly(${_t} _moduly _zewn)
    if(NOT IMAGOMET_PCH)
      continue()
    endif()
    get_target_property(_pch ${_t} PRECOMPILE_HEADERS)
    get_target_property(_pch_z ${_t} PRECOMPILE_HEADERS_REUSE_FROM)
    if(_pch OR _pch_z)
      continue()
    endif()
    if(NOT "Core" IN_LIST _moduly)
      continue()
    endif()
    set(_uporzadkowane "")
    foreach(_m IN LISTS _imagomet_pch_moduly)
      if(_m IN_LIST _moduly)
        list(APPEND _uporzadkowane ${_m})
      endif()
    endforeach()
    # Warning options do not matter to a precompiled header; optimisation and code options do.
    get_target_property(_opcje ${_t} COMPILE_OPTIONS)
    if(NOT _opcje)
      set(_opcje "")
    endif()
    list(FILTER _opcje EXCLUDE REGEX "^-W")
    string(MD5 _skrot "${_opcje};${_zewn}")
    string(SUBSTRING ${_skrot} 0 8 _skrot)
    string(JOIN "_" _klucz ${_uporzadkowane} ${_skrot})
    if(NOT _klucz IN_LIST _rodzaje)
      list(APPEND _rodzaje ${_klucz})
      set(_jednostki_${_klucz} 0)
      set(_moduly_${_klucz} "${_uporzadkowane}")
    endif()
    list(APPEND _cele_${_klucz} ${_t})
    math(EXPR _jednostki_${_klucz} "${_jednostki_${_klucz}} + ${_jednostki}")
  endforeach()
  foreach(_k IN LISTS _rodzaje)
    # A kind of a few files would spend more on its header than it saves.
    if(_jednostki_${_k} LESS 4)
      continue()
    endif()
    # One target of the kind compiles the header, the others reuse it (and so depend on it):
    # a static library where there is one, since only those may depend on each other in a loop.
    set(_wlasciciel "")
    foreach(_t IN LISTS _cele_${_k})
      get_target_property(_typ ${_t} TYPE)
      if(_typ STREQUAL "STATIC_LIBRARY")
        set(_wlasciciel ${_t})
        break()
      endif()
    endforeach()
    if(NOT _wlasciciel)
      list(GET _cele_${_k} 0 _wlasciciel)
    endif()
    list(REMOVE_ITEM _cele_${_k} ${_wlasciciel})
    set(_naglowki ${_imagomet_pch_stl})
    foreach(_m IN LISTS _moduly_${_k})
      list(APPEND _naglowki ${_imagomet_pch_${_m}})
    endforeach()
    target_precompile_headers(${_wlasciciel} PRIVATE ${_naglowki})
    foreach(_t IN LISTS _cele_${_k})
      target_precompile_headers(${_t} REUSE_FROM ${_wlasciciel})
    endforeach()
  endforeach()
endfunction()

# The linker: the test programs and tools link the same large static libraries; gold (part of
# binutils, so always there beside g++) links them in a quarter of ld.bfd's time, as lld does.
include(CheckLinkerFlag)
if(NOT IMAGOMET_LINKER)
  foreach(_ld IN ITEMS gold lld)
    check_linker_flag(CXX "-fuse-ld=${_ld}" IMAGOMET_LD_${_ld})
    if(IMAGOMET_LD_${_ld})
      set(IMAGOMET_LINKER ${_ld})
      break()
    endif()
  endforeach()
endif()
if(IMAGOMET_LINKER)
  add_link_options(-fuse-ld=${IMAGOMET_LINKER})
endif()
