; SPDX-FileCopyrightText: 2026 Quindle developers
; SPDX-License-Identifier: MIT
; The installer of Quindle for 64-bit Windows, made by cmake/WindowsPackage.cmake with Debian's NSIS:
; for the current user, without administrator rights, into %LOCALAPPDATA%\Programs\Quindle, with a
; Start menu entry and an entry in the user's list of installed programs. Its uninstaller removes
; what it installed and leaves the user's settings and bank files, as Windows programs do. /S
; installs and uninstalls silently. German texts for a German Windows, English for every other.
; Defined on makensis' command line: VERSION (1.01), VERSION_NUMBERS (1.1.0.0), STAGE (the folder
; of the files to install), ICON, OUTFILE.

Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quindle"

Name "Quindle ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quindle"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Quindle ${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quindle.exe"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(KeepsSettings)"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for a Windows whose language is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString KeepsSettings ${LANG_ENGLISH} "Quindle will be removed from $INSTDIR. Your settings (in the registry under HKEY_CURRENT_USER\Software\Kestmoor\Quindle) and your bank code files (in %APPDATA%\Kestmoor\Quindle) stay; delete them yourself if you no longer want them."
LangString KeepsSettings ${LANG_GERMAN} "Quindle wird aus $INSTDIR entfernt. Ihre Einstellungen (in der Registry unter HKEY_CURRENT_USER\Software\Kestmoor\Quindle) und Ihre Bankleitzahlendateien (in %APPDATA%\Kestmoor\Quindle) bleiben erhalten; löschen Sie sie selbst, wenn Sie sie nicht mehr brauchen."
LangString Description ${LANG_ENGLISH} "Computes the IBAN of a German bank account"
LangString Description ${LANG_GERMAN} "Berechnet die IBAN eines deutschen Bankkontos"

VIProductVersion "${VERSION_NUMBERS}"
VIFileVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Quindle"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "Kestmoor"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Quindle ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Quindle developers, MIT licence"

Section "Quindle"
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Quindle.lnk" "$INSTDIR\quindle.exe" "" "$INSTDIR\quindle.exe" 0 SW_SHOWNORMAL "" "$(Description)"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quindle"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Kestmoor"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quindle.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes exactly what the installer put there; the folder itself only when it is empty then.
Section "Uninstall"
    Delete "$SMPROGRAMS\Quindle.lnk"
    Delete "$INSTDIR\quindle.exe"
    Delete "$INSTDIR\quindle-iban.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENSE.txt"
    RMDir /r "$INSTDIR\licenses"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
