; What the installer (installer.nsi) and the uninstaller (uninstaller.nsi)
; share: the names, the Apps & features entry, the version block and the
; check for a running copy of the program.
;
; Both are 64-bit programs for a 64-bit program: they run where the program
; does, Wine without its 32-bit half included.
Target amd64-unicode
SetCompressor /SOLID lzma
; Sharp at every scale of Windows, not stretched from 96 dpi.
ManifestDPIAware true
RequestExecutionLevel admin
!include MUI2.nsh
!include x64.nsh
!include FileFunc.nsh

!define PRODUCT "Vaardigheidstest"
!define PUBLISHER "Vaardigheidstest-team"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; The project's address (its AppStream id is nl.vaardigheidstest.Vaardigheidstest).
!define ABOUT_LINK "https://vaardigheidstest.nl/"
!define HELP_LINK "https://vaardigheidstest.nl/handleiding"

; Silently, what cannot go ahead ends with this status and changes nothing.
!define REFUSED 2

Icon "${ICON}"
BrandingText "${PRODUCT} ${VERSION}"
!define MUI_ICON "${ICON}"

; The file's details, which Explorer and the administrator prompt show:
; DESCRIPTION names what the file does.
!macro VERSION_BLOCK DESCRIPTION
  VIProductVersion "${VERSION}.0"
  VIAddVersionKey /LANG=1043 "ProductName" "${PRODUCT}"
  VIAddVersionKey /LANG=1043 "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=1043 "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=1043 "ProductVersion" "${VERSION}"
  VIAddVersionKey /LANG=1043 "CompanyName" "${PUBLISHER}"
  VIAddVersionKey /LANG=1043 "LegalCopyright" "Copyright (c) 2026 de auteurs van ${PRODUCT}"
!macroend

; Waits until the program in $INSTDIR is closed, asking for it; silently, or
; when the user stops, ends with status REFUSED. A running program file
; cannot be opened for writing: that is how a running copy is noticed. The
; buttons are Windows' own and named in its language, so the message says
; what they do rather than what they are called.
!macro WAIT_UNTIL_CLOSED stopping
Function WaitUntilClosed
  check:
    IfFileExists "$INSTDIR\${PRODUCT}.exe" 0 closed
    ClearErrors
    FileOpen $0 "$INSTDIR\${PRODUCT}.exe" a
    IfErrors 0 opened
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${PRODUCT} is nog geopend. Sluit het programma en probeer het daarna opnieuw, of stop ${stopping}." \
      /SD IDCANCEL IDRETRY check
    SetErrorLevel ${REFUSED}
    Quit
  opened:
    FileClose $0
  closed:
FunctionEnd
!macroend
