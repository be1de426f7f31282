; The uninstaller, Uninstall.exe in the program's folder: takes away
; everything the installer of the same version put there. Its status:
;   0  removed (or, started as "Uninstall.exe", removal under way)
;   2  refused, nothing changed: the program is still open, or the user
;      stopped
;
; No program can take away its own file, nor the folder that file is in, so
; started as "Uninstall.exe" it looks whether the program is open (refusing
; then, with status 2), copies itself into %TEMP% and hands the work to the
; copy, and returns. Started with "_?=FOLDER" it removes FOLDER itself and
; returns when all of it is gone: the quiet uninstall command (QUIET_UNINSTALL
; in installer.nsi) starts a copy that way, and so does the installer before
; an upgrade. A copy in %TEMP% goes at the next restart.
;
; build-setup.sh passes VERSION, ICON, OUT_FILE and the list of files to
; remove (UNINSTALL_FILES).
!include common.nsh

Name "${PRODUCT} ${VERSION}"
Caption "${PRODUCT} verwijderen"
OutFile "${OUT_FILE}"
ShowInstDetails show
!insertmacro VERSION_BLOCK "Verwijderprogramma van ${PRODUCT}"

!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Verwijderen voltooid"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "${PRODUCT} is van deze computer verwijderd."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Verwijderen afgebroken"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "${PRODUCT} is niet helemaal verwijderd."
!define MUI_PAGE_HEADER_TEXT "Bezig met verwijderen"
!define MUI_PAGE_HEADER_SUBTEXT "Even geduld: ${PRODUCT} wordt verwijderd."
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Dutch"

!insertmacro WAIT_UNTIL_CLOSED "het verwijderen"

!define UNINSTALL_COPY "$TEMP\${PRODUCT}-verwijderen.exe"

Function .onInit
  SetRegView 64
  SetShellVarContext all
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "_?=" $INSTDIR
  ${If} ${Errors}
  ${OrIf} $INSTDIR == ""
    ; Started from its folder: a copy does the work.
    StrCpy $INSTDIR $EXEDIR
    Call WaitUntilClosed
    Delete "${UNINSTALL_COPY}"
    CopyFiles /SILENT "$EXEPATH" "${UNINSTALL_COPY}"
    ClearErrors
    ${IfNot} ${FileExists} "${UNINSTALL_COPY}"
      SetErrors
    ${ElseIf} ${Silent}
      Exec '"${UNINSTALL_COPY}" /S _?=$INSTDIR'
    ${Else}
      Exec '"${UNINSTALL_COPY}" _?=$INSTDIR'
    ${EndIf}
    ${If} ${Errors}
      MessageBox MB_ICONSTOP "${PRODUCT} kan nu niet worden verwijderd: de map %TEMP% is niet te gebruiken." /SD IDOK
      SetErrorLevel ${REFUSED}
    ${Else}
      ; Quit in .onInit ends with 2 unless told otherwise.
      SetErrorLevel 0
    ${EndIf}
    Quit
  ${EndIf}
  ${IfNot} ${Silent}
    MessageBox MB_YESNO|MB_ICONQUESTION "Wilt u ${PRODUCT} van deze computer verwijderen?" IDYES go
    SetErrorLevel ${REFUSED}
    Quit
  go:
  ${EndIf}
  Call WaitUntilClosed
FunctionEnd

Section "Remove"
  ; Again: it may have been started in the meantime.
  Call WaitUntilClosed
  ; Out of the folder, so that nothing of this process holds it.
  SetOutPath "$TEMP"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  !include "${UNINSTALL_FILES}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  ${If} $EXEDIR != $INSTDIR
    Delete /REBOOTOK "$EXEPATH"
  ${EndIf}
SectionEnd
