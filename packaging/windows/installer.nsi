; The Windows installer: Vaardigheidstest for every user of the machine under
; Program Files, a Start-menu shortcut, an entry in Apps & features, and the
; uninstaller (uninstaller.nsi) that takes away everything it put there.
;
; build-setup.sh passes VERSION, ICON, OUT_FILE, the list of files it writes
; from the program's folder (FILES), the uninstaller made for them
; (UNINSTALLER) and the MSI package's upgrade code (MSI_UPGRADE_CODE).
;
; Silently, what cannot go ahead ends with status 2 and changes nothing: a
; running copy of the program, the MSI package installed, or a later version
; installed. An earlier version, or this one again, is removed with its own
; uninstaller first, so nothing it had and this one has not stays behind.
!include common.nsh
!include WordFunc.nsh

Name "${PRODUCT} ${VERSION}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
!insertmacro VERSION_BLOCK "Installatieprogramma van ${PRODUCT}"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Dutch"

!insertmacro WAIT_UNTIL_CLOSED "de installatie"

; The quiet uninstall: removes it without questions and returns when all of
; it is gone, with the uninstaller's status. It runs a copy of the
; uninstaller from %TEMP% with the folder named (uninstaller.nsi). The whole
; line is one quoted argument of cmd's /s /c, so a cmd that runs it (a
; prompt, a script, Apps & features) passes its ">nul" and "&&" on whole.
!define UNINSTALL_COPY "%TEMP%\${PRODUCT}-verwijderen.exe"
!define QUIET_UNINSTALL 'cmd.exe /d /s /c "copy /y "$INSTDIR\Uninstall.exe" "${UNINSTALL_COPY}" >nul && "${UNINSTALL_COPY}" /S _?=$INSTDIR"'

; What Apps & features knows of an installation with this installer:
; its folder in $R0 and its version in $R1, both empty when there is none.
Function FindInstalled
  ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
FunctionEnd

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
  Call FindInstalled
  ${If} $R1 != ""
    ${VersionCompare} "$R1" "${VERSION}" $0
    ${If} $0 = 1
      MessageBox MB_ICONSTOP \
        "Er staat al een nieuwere versie van ${PRODUCT} op deze computer ($R1). Wilt u deze oudere versie installeren, verwijder dan eerst de nieuwere." \
        /SD IDOK
      SetErrorLevel ${REFUSED}
      Quit
    ${EndIf}
    ; The installed one's folder, for the check below and the upgrade.
    StrCpy $INSTDIR $R0
  ${EndIf}
  Call WaitUntilClosed
FunctionEnd

; The installed version (an earlier one, or this one again) taken away by
; its own uninstaller, run from a copy with the folder named, which returns
; when it is done: what it had and this version has not goes with it.
Function RemoveInstalled
  Call FindInstalled
  ${If} $R0 == ""
  ${OrIfNot} ${FileExists} "$R0\Uninstall.exe"
    Return
  ${EndIf}
  InitPluginsDir
  CopyFiles /SILENT "$R0\Uninstall.exe" "$PLUGINSDIR\uninstall-installed.exe"
  ClearErrors
  ExecWait '"$PLUGINSDIR\uninstall-installed.exe" /S _?=$R0' $0
  ${If} ${Errors}
  ${OrIf} $0 <> 0
    MessageBox MB_ICONSTOP "De geïnstalleerde versie van ${PRODUCT} kon niet worden verwijderd. Verwijder die eerst en installeer daarna opnieuw." /SD IDOK
    SetErrorLevel ${REFUSED}
    Quit
  ${EndIf}
FunctionEnd

Section "Install"
  ; Again: the folder may be another one now.
  Call WaitUntilClosed
  Call RemoveInstalled
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  File "/oname=$INSTDIR\Uninstall.exe" "${UNINSTALLER}"
  ; The shortcut starts in the output folder at the moment it is made: the
  ; program's own, not the last folder of the file list.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PRODUCT}.exe" "" "$INSTDIR\${PRODUCT}.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PRODUCT}.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "HelpLink" "${HELP_LINK}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${ABOUT_LINK}"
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
