; The Varnoth Desktop installer:
;   makensis -DVERSION=X.Y.Z -DDEPLOY=DIR -DOUTFILE=FILE -DLICENSEFILE=LICENSE \
;            -DSIDEBITMAP=installer-side.bmp varnoth.nsi
; Installs for the current user (no administrator needed) or, with /AllUsers or when chosen
; on the page, for everyone into Program Files. Silent: /S [/AllUsers|/CurrentUser] [/AUTOSTART].
; The uninstaller keeps the user's settings and log unless asked (/REMOVESETTINGS when silent).

; A 64-bit installer for a 64-bit program (and for Wine without its 32-bit half).
Target amd64-unicode
!ifndef VERSION
  !error "VERSION is not defined"
!endif
!ifndef LICENSEFILE
  !error "LICENSEFILE is not defined"
!endif
!ifndef DEPLOY
  !error "DEPLOY is not defined"
!endif
!ifndef SIDEBITMAP
  !error "SIDEBITMAP is not defined"
!endif
!ifndef OUTFILE
  !define OUTFILE "varnoth-setup-${VERSION}.exe"
!endif

!define APPNAME "Varnoth Desktop"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VarnothDesktop"
!define RUNKEY "Software\Microsoft\Windows\CurrentVersion\Run"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APPNAME}"
!define MULTIUSER_INSTALLMODE_INSTALL_REGISTRY_KEY "Software\Varnoth\${APPNAME} Installer"
!define MULTIUSER_INSTALLMODE_INSTALL_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include x64.nsh

Name "${APPNAME} ${VERSION}"
OutFile "${OUTFILE}"
SetCompressor /SOLID lzma
BrandingText "${APPNAME} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APPNAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
; The uninstaller is made from this file too: the description fits both.
VIAddVersionKey "FileDescription" "Installs and removes ${APPNAME}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Varnoth Desktop developers; Apache License 2.0"

!define MUI_ICON "${DEPLOY}\varnoth_symbol_start.ico"
!define MUI_UNICON "${DEPLOY}\varnoth_symbol_stop.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDEBITMAP}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\varnoth.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${APPNAME}"

!insertmacro MUI_PAGE_LICENSE "${LICENSEFILE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
; Removing needs no room: the components page does not show a space figure.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.hideSpaceFigure
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "${APPNAME}" SecProgram
  SectionIn RO
  ; A copy running from here would keep its files: it is ended first, gently (-c asks it to
  ; stop its engine), as the uninstaller does.
  IfFileExists "$INSTDIR\varnoth.exe" 0 +2
    ExecWait '"$INSTDIR\varnoth.exe" -c'
  SetOutPath "$INSTDIR"
  File /r "${DEPLOY}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${APPNAME}.lnk" "$INSTDIR\varnoth.exe" "" \
      "$INSTDIR\varnoth_symbol_start.ico" 0
  ; Add/Remove Programs, in the hive of the chosen mode.
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayName" "${APPNAME}"
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTKEY}" "Publisher" "Varnoth"
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\varnoth_symbol_start.ico"
  WriteRegStr SHCTX "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTKEY}" "UninstallString" \
      '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTKEY}" "QuietUninstallString" \
      '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTKEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTKEY}" "EstimatedSize" "$0"
SectionEnd

; Off unless chosen (or /AUTOSTART when silent): the program is a tray program, and starting
; with the session is the user's call.
; It starts in the notification area (--hidden), as the page promises; installed for everyone,
; it starts for everyone.
Section /o "Start at sign-in" SecAutostart
  WriteRegStr SHCTX "${RUNKEY}" "${APPNAME}" '"$INSTDIR\varnoth.exe" --hidden'
SectionEnd

; The program itself always goes: it cannot be unticked.
Section "un.${APPNAME}" SecUninstall
  SectionIn RO
  ; The running program and engine first: their files cannot go while they run.
  ExecWait '"$INSTDIR\varnoth.exe" -c'
  Delete "$SMPROGRAMS\${APPNAME}.lnk"
  DeleteRegValue SHCTX "${RUNKEY}" "${APPNAME}"
  DeleteRegValue HKCU "${RUNKEY}" "${APPNAME}"
  ; The window channel's lock files that a copy which did not end cleanly left behind.
  Delete "$TEMP\Varnoth\varnoth-window-*.lock"
  RMDir "$TEMP\Varnoth"
  DeleteRegKey SHCTX "${UNINSTKEY}"
  DeleteRegKey SHCTX "${MULTIUSER_INSTALLMODE_INSTALL_REGISTRY_KEY}"
  RMDir /r "$INSTDIR"
SectionEnd

Section /o "un.Settings and log" SecRemoveSettings
  DeleteRegKey HKCU "Software\Varnoth\${APPNAME}"
  DeleteRegKey HKCU "Software\Varnoth\${APPNAME} backup"
  DeleteRegKey /ifempty HKCU "Software\Varnoth"
  ; The log is in the uninstalling user's own application data, whichever the install mode
  ; (for everyone, $APPDATA would name ProgramData).
  SetShellVarContext current
  RMDir /r "$APPDATA\Varnoth\${APPNAME}"
  RMDir "$APPDATA\Varnoth"
  ${If} $MultiUser.InstallMode == "AllUsers"
    SetShellVarContext all
  ${EndIf}
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "The program, its engine and a Start-menu shortcut."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecAutostart} "Start ${APPNAME} in the notification area when you sign in."
!insertmacro MUI_FUNCTION_DESCRIPTION_END
!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecUninstall} "The program, its engine, its shortcut and its sign-in entry."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecRemoveSettings} "Also your settings (host name, PIN, bit rate) and the log. Kept unless ticked."
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END

Function .onInit
  !insertmacro MULTIUSER_INIT
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AUTOSTART" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecAutostart} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

Function un.hideSpaceFigure
  FindWindow $0 "#32770" "" $HWNDPARENT
  GetDlgItem $1 $0 1023  ; the "Space required" line
  ShowWindow $1 ${SW_HIDE}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecRemoveSettings} ${SF_SELECTED}
  ${EndIf}
FunctionEnd
