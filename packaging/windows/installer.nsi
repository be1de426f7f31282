; The Windows installer: Vaardigheidstest for every user of the machine under
; Program Files, a Start-menu shortcut, an entry in Apps & features, and an
; uninstaller that takes away everything the installer put there.
;
; scripts/build-windows.sh passes VERSION, ICON, OUT_FILE, the two lists of
; files it writes from the program's folder (FILES, UNINSTALL_FILES) and the
; MSI package's upgrade code (MSI_UPGRADE_CODE).
;
; Silently, what cannot go ahead ends with status 2 and changes nothing: a
; running copy of the program, or the MSI package installed.
;
; A 64-bit installer for a 64-bit program: it runs where the program does,
; Wine without its 32-bit half included.
Target amd64-unicode
SetCompressor /SOLID lzma
!include MUI2.nsh
!include x64.nsh
!include FileFunc.nsh

!define PRODUCT "Vaardigheidstest"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
Icon "${ICON}"
UninstallIcon "${ICON}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1043 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1043 "FileDescription" "${PRODUCT} installatieprogramma"
VIAddVersionKey /LANG=1043 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1043 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1043 "CompanyName" "Vaardigheidstest-team"
VIAddVersionKey /LANG=1043 "LegalCopyright" "Copyright (c) 2026 the Vaardigheidstest authors"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Dutch"

!define REFUSED 2

; The quiet uninstall: removes it without questions and returns when all of
; it is gone. It runs a copy of the uninstaller from %TEMP%: no program can
; take away its own file, nor the folder that file is in.
!define UNINSTALL_COPY "%TEMP%\${PRODUCT}-verwijderen.exe"
!define QUIET_UNINSTALL 'cmd.exe /d /c copy /y "$INSTDIR\Uninstall.exe" "${UNINSTALL_COPY}" >nul && "${UNINSTALL_COPY}" /S _?=$INSTDIR'

; Waits until the program in $INSTDIR is closed, asking for it; silently, or
; when the user cancels, ends with status REFUSED. A running program file
; cannot be opened for writing: that is how a running copy is noticed.
!macro WAIT_UNTIL_CLOSED un stopping
Function ${un}WaitUntilClosed
  check:
    IfFileExists "$INSTDIR\${PRODUCT}.exe" 0 closed
    ClearErrors
    FileOpen $0 "$INSTDIR\${PRODUCT}.exe" a
    IfErrors 0 opened
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${PRODUCT} is nog geopend. Sluit het programma en kies Opnieuw, of kies Annuleren om ${stopping} te stoppen." \
      /SD IDCANCEL IDRETRY check
    SetErrorLevel ${REFUSED}
    Quit
  opened:
    FileClose $0
  closed:
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_CLOSED "" "de installatie"
!insertmacro WAIT_UNTIL_CLOSED "un." "het verwijderen"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "${PRODUCT} werkt alleen op 64-bits Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
  ; The MSI package and this installer each keep their own entry and files:
  ; one does not go over the other.
  System::Call 'msi::MsiEnumRelatedProductsW(w "{${MSI_UPGRADE_CODE}}", i 0, i 0, w .r1) i .r0'
  ${If} $0 = 0
    MessageBox MB_ICONSTOP \
      "${PRODUCT} is op deze computer al geïnstalleerd met het MSI-pakket. Verwijder die installatie eerst, of installeer ook deze versie met het MSI-pakket." \
      /SD IDOK
    SetErrorLevel ${REFUSED}
    Quit
  ${EndIf}
  Call WaitUntilClosed
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  ${If} $EXEDIR != $INSTDIR
    Delete /REBOOTOK "$EXEPATH"
  ${EndIf}
  Call un.WaitUntilClosed
FunctionEnd

Section "Install"
  ; Again: the folder may be another one now.
  Call WaitUntilClosed
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  ; The shortcut starts in the output folder at the moment it is made: the
  ; program's own, not the last folder of the file list.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PRODUCT}.exe" "" "$INSTDIR\${PRODUCT}.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Vaardigheidstest-team"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PRODUCT}.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '${QUIET_UNINSTALL}'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KB, rounded up, as Apps & features shows it.
  ${GetSize} "$INSTDIR" "/S=0B" $0 $1 $2
  IntOp $0 $0 + 1023
  IntOp $0 $0 / 1024
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Started as "Uninstall.exe", the uninstaller runs from a copy NSIS makes in
; %TEMP% and returns at once. Started from a copy of its own with
; "_?=FOLDER" (QUIET_UNINSTALL), it returns when it is done. Either way the
; whole folder goes, Uninstall.exe included; the copy goes at the next
; restart (un.onInit).
Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  !include "${UNINSTALL_FILES}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  SetOutPath "$TEMP"
  Delete /REBOOTOK "$INSTDIR\Uninstall.exe"
  RMDir /REBOOTOK "$INSTDIR"
SectionEnd
