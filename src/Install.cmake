# The install: the two libraries, the host, the headers a host needs and the CMake package.
# Themes, icons and sample profiles are compiled into CasementPlatform, so the installed
# library needs no file beside it.

# What a host includes: the headers of the exported classes, and those of the platform calls
# with which a host starts and ends the terminal (profile, data folder, start lock, log, theme,
# the services' workers).
set(CASEMENT_PUBLIC_HEADERS
  core/CUiManager.h core/CPanelGroup.h core/CPanelGroupCenter.h core/CQuotePanelGroup.h
  windows/CPanelGroupWindow.h windows/CPanelGroupNavWidget.h windows/CTradeTypeTabWidget.h
  mainwindow/CMainWindow.h mainwindow/CNavigationWindow.h
  platform/services/UserConfig.h platform/services/Environment.h platform/services/ProxyClient.h
  platform/services/ServiceWorker.h
  platform/utils/Log.h platform/widgets/UiResource.h)
set(CASEMENT_PUBLIC_HEADERS ${CASEMENT_PUBLIC_HEADERS} PARENT_SCOPE)

# The headers above and every project header they include, found by following the quoted
# includes; nothing that only the sources include.
function(casement_header_closure out)
  set(closure)
  set(pending ${ARGN})
  while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST closure)
      continue()
    endif()
    list(APPEND closure ${header})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${header} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" included "${line}")
      if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${included})
        message(FATAL_ERROR "${header} includes ${included}, which is not a header of the tree")
      endif()
      list(APPEND pending ${included})
    endforeach()
  endwhile()
  list(SORT closure)
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

casement_header_closure(installed_headers ${CASEMENT_PUBLIC_HEADERS})
foreach(header ${installed_headers})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${header} DESTINATION ${CASEMENT_INSTALL_INCLUDEDIR}/${folder} COMPONENT Development)
endforeach()

install(TARGETS Casement CasementPlatform EXPORT CasementTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development)
install(TARGETS casement RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
# The targets are known to a host as Casement::Casement and Casement::Platform.
set_target_properties(CasementPlatform PROPERTIES EXPORT_NAME Platform)
install(EXPORT CasementTargets NAMESPACE Casement:: DESTINATION ${CASEMENT_INSTALL_CMAKEDIR}
  COMPONENT Development)

include(CMakePackageConfigHelpers)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/CasementConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/CasementConfig.cmake INSTALL_DESTINATION ${CASEMENT_INSTALL_CMAKEDIR})
# Before 1.0 a minor version may break the interface.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/CasementConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/CasementConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/CasementConfigVersion.cmake
  DESTINATION ${CASEMENT_INSTALL_CMAKEDIR} COMPONENT Development)
