; SPDX-FileCopyrightText: 2026 Quindle developers
; SPDX-License-Identifier: MIT
; The installer of Quindle for 64-bit Windows, made by cmake/WindowsPackage.cmake with Debian's NSIS:
; for the current user, without administrator rights, into %LOCALAPPDATA%\Programs\Quindle, with a
; Start menu entry and an entry in the user's list of installed programs. /S installs and
; uninstalls silently. German texts for a German Windows, English for every other.
; A folder chosen that holds other files and no Quindle gets \Quindle appended, so that no file of
; the user's is overwritten. The installer writes the list of the files it installed beside them,
; and its uninstaller removes exactly those, and the folders only when they are empty then: the
; user's settings and bank files stay, as Windows programs leave them.
; Both ask the user to close a running quindle.exe or quindle-iban.exe of the installation first
; (Windows keeps a running program's file); silently they end with exit status 2 and change nothing.
; Defined on makensis' command line: VERSION (1.01), VERSION_NUMBERS (1.1.0.0), STAGE (the folder
; of the files to install), FILES (the generated files.nsh that installs them), ICON, OUTFILE.

Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS Win7 Win8 Win8.1 Win10

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quindle"
; The file type under which a CSV file is offered to Quindle in "Open with".
!define CSV_PROGID "Kestmoor.Quindle.csv"
; The list of installed files, one path a line relative to the folder, the folders last and ending in
; \ (the list itself not among them).
!define FILE_LIST "installed-files.txt"

Name "Quindle ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quindle"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Quindle ${VERSION}"
SetOverwrite on
AllowSkipFiles off

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "TextFunc.nsh"
!include "${FILES}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quindle.exe"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(KeepsSettings)"

!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE LeaveDirectory
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for a Windows whose language is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString KeepsSettings ${LANG_ENGLISH} "Your settings (registry: HKEY_CURRENT_USER\Software\Kestmoor\Quindle) and bank code files (%APPDATA%\Kestmoor\Quindle) stay; delete them yourself if you no longer want them."
LangString KeepsSettings ${LANG_GERMAN} "Ihre Einstellungen (Registry: HKEY_CURRENT_USER\Software\Kestmoor\Quindle) und Bankleitzahlendateien (%APPDATA%\Kestmoor\Quindle) bleiben; löschen Sie sie selbst, wenn Sie sie nicht mehr brauchen."
LangString Description ${LANG_ENGLISH} "Computes the IBAN of a German bank account"
LangString Description ${LANG_GERMAN} "Berechnet die IBAN eines deutschen Bankkontos"
LangString CsvFile ${LANG_ENGLISH} "CSV file (member list)"
LangString CsvFile ${LANG_GERMAN} "CSV-Datei (Mitgliederliste)"
LangString Running ${LANG_ENGLISH} "Quindle is running ($R9). Close every Quindle window and command line, then choose Retry."
LangString Running ${LANG_GERMAN} "Quindle läuft ($R9). Schließen Sie jedes Quindle-Fenster und jede Quindle-Befehlszeile und wählen Sie dann Wiederholen."
LangString NotRemoved ${LANG_ENGLISH} "These files could not be removed; Quindle stays in the list of installed apps:"
LangString NotRemoved ${LANG_GERMAN} "Diese Dateien ließen sich nicht entfernen; Quindle bleibt in der Liste der installierten Apps:"

VIProductVersion "${VERSION_NUMBERS}"
VIFileVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Quindle"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "Kestmoor"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Quindle ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (C) 2026 Quindle developers, MIT licence"

; Leaves in $R9 the first program of the installation in $INSTDIR that runs, empty when none does:
; Windows lets nobody write to the file of a running program.
!macro FindRunning un
Function ${un}FindRunning
    Push $0
    Push $1
    Push $2
    StrCpy $R9 ""
    ${ForEach} $1 0 1 + 1
        ${If} $1 = 0
            StrCpy $0 "quindle.exe"
        ${Else}
            StrCpy $0 "quindle-iban.exe"
        ${EndIf}
        ${If} ${FileExists} "$INSTDIR\$0"
        ${AndIf} $R9 == ""
            ClearErrors
            FileOpen $2 "$INSTDIR\$0" a
            ${If} ${Errors}
                StrCpy $R9 $0
            ${Else}
                FileClose $2
            ${EndIf}
        ${EndIf}
    ${Next}
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

; Asks the user to close the running programs until none runs; returns 0 then, 1 when the user
; cancels (and silently, where nobody can close them).
Function ${un}WaitUntilClosed
    Push $0
    StrCpy $0 0
    ${Do}
        Call ${un}FindRunning
        ${If} $R9 == ""
            ${Break}
        ${EndIf}
        ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(Running)" /SD IDCANCEL IDCANCEL`
            StrCpy $0 1
        ${EndIf}
    ${LoopUntil} $0 = 1
    Exch $0
FunctionEnd
!macroend
!insertmacro FindRunning ""
!insertmacro FindRunning "un."

; Whether $INSTDIR is Quindle's: it holds the list of an installation, or (before there was one) the
; window and an uninstaller.
!macro IsQuindleFolder result
    StrCpy ${result} 0
    ${If} ${FileExists} "$INSTDIR\${FILE_LIST}"
        StrCpy ${result} 1
    ${ElseIf} ${FileExists} "$INSTDIR\quindle.exe"
    ${AndIf} ${FileExists} "$INSTDIR\uninstall.exe"
        StrCpy ${result} 1
    ${EndIf}
!macroend

Var ChosenFolder ; the folder ChooseFolder settled on last

; Appends \Quindle to $INSTDIR while it names a folder that holds files and is not Quindle's.
Function ChooseFolder
    Push $0
    Push $1
    Push $2
    ${Do}
        ${If} $INSTDIR == $ChosenFolder
            ${Break}
        ${EndIf}
        StrCpy $1 0 ; whether the folder holds anything
        ClearErrors
        FindFirst $0 $2 "$INSTDIR\*"
        ${DoUntil} ${Errors}
            ${If} $2 != "."
            ${AndIf} $2 != ".."
                StrCpy $1 1
                ${Break}
            ${EndIf}
            FindNext $0 $2
        ${Loop}
        FindClose $0
        !insertmacro IsQuindleFolder $2
        ${If} $1 = 0
        ${OrIf} $2 = 1
            StrCpy $ChosenFolder $INSTDIR
        ${Else}
            StrCpy $INSTDIR "$INSTDIR\Quindle"
        ${EndIf}
    ${Loop}
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

Function LeaveDirectory
    Call ChooseFolder
    Call WaitUntilClosed
    Pop $0
    ${If} $0 = 1
        Abort ; stays on the page
    ${EndIf}
FunctionEnd

; Deletes the files and folders that the list "$INSTDIR\${FILE_LIST}" names; leaves in $R8 those
; that stay, one a line.
!macro RemoveListed un
Function ${un}RemoveListed
    Push $0
    Push $1
    Push $2
    StrCpy $R8 ""
    ClearErrors
    FileOpen $0 "$INSTDIR\${FILE_LIST}" r
    ${IfNot} ${Errors}
        ${Do}
            ClearErrors
            FileRead $0 $1
            ${If} ${Errors}
                ${Break}
            ${EndIf}
            ${${un}TrimNewLines} $1 $1
            ${If} $1 == ""
                ${Continue}
            ${EndIf}
            StrCpy $2 $1 1 -1
            ${If} $2 == "\"
                RMDir "$INSTDIR\$1"
            ${Else}
                Delete "$INSTDIR\$1"
                ; (An uninstaller started with _?= runs from its own file, which then stays.)
                ${If} ${FileExists} "$INSTDIR\$1"
                ${AndIf} $EXEPATH != "$INSTDIR\$1"
                    StrCpy $R8 "$R8$\r$\n$1"
                ${EndIf}
            ${EndIf}
        ${Loop}
        FileClose $0
    ${EndIf}
    Pop $2
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro RemoveListed ""
!insertmacro RemoveListed "un."

Section "Quindle"
    ; What the directory page did, for a silent installation and /D= too.
    Call ChooseFolder
    Call WaitUntilClosed
    Pop $0
    ${If} $0 = 1
        SetErrorLevel 2
        Quit
    ${EndIf}
    ; An update: the files of the version installed go first, so that none of them stays.
    Call RemoveListed
    SetOutPath "$INSTDIR"
    FileOpen $9 "$INSTDIR\${FILE_LIST}" w
    !insertmacro QUINDLE_INSTALL_FILES $9
    WriteUninstaller "$INSTDIR\uninstall.exe"
    FileWrite $9 "uninstall.exe$\r$\n"
    !insertmacro QUINDLE_INSTALLED_FOLDERS $9
    FileClose $9
    CreateShortcut "$SMPROGRAMS\Quindle.lnk" "$INSTDIR\quindle.exe" "" "$INSTDIR\quindle.exe" 0 SW_SHOWNORMAL "" "$(Description)"

    ; Offered under "Open with" for a CSV file, without taking over the default program.
    WriteRegStr HKCU "Software\Classes\${CSV_PROGID}" "" "$(CsvFile)"
    WriteRegStr HKCU "Software\Classes\${CSV_PROGID}\DefaultIcon" "" '"$INSTDIR\quindle.exe",0'
    WriteRegStr HKCU "Software\Classes\${CSV_PROGID}\shell\open\command" "" '"$INSTDIR\quindle.exe" "%1"'
    WriteRegStr HKCU "Software\Classes\.csv\OpenWithProgids" "${CSV_PROGID}" ""
    WriteRegStr HKCU "Software\Classes\Applications\quindle.exe\SupportedTypes" ".csv" ""
    WriteRegStr HKCU "Software\Classes\Applications\quindle.exe\shell\open\command" "" '"$INSTDIR\quindle.exe" "%1"'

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

; Removes exactly what the installer put there, the folders only when they are empty then; the
; entries go only with the files, so that none stays without the other.
Section "Uninstall"
    Call un.WaitUntilClosed
    Pop $0
    ${If} $0 = 1
        SetErrorLevel 2
        Quit
    ${EndIf}
    ${IfNot} ${FileExists} "$INSTDIR\${FILE_LIST}"
        ; Installed by a version that wrote no list: the files it is known to have installed.
        FileOpen $9 "$INSTDIR\${FILE_LIST}" w
        !insertmacro QUINDLE_LIST_FILES $9
        FileWrite $9 "uninstall.exe$\r$\n"
        !insertmacro QUINDLE_INSTALLED_FOLDERS $9
        FileClose $9
    ${EndIf}
    Call un.RemoveListed
    ${If} $R8 != ""
        MessageBox MB_OK|MB_ICONSTOP "$(NotRemoved)$R8" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    Delete "$INSTDIR\${FILE_LIST}"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Quindle.lnk"
    DeleteRegValue HKCU "Software\Classes\.csv\OpenWithProgids" "${CSV_PROGID}"
    DeleteRegKey HKCU "Software\Classes\${CSV_PROGID}"
    DeleteRegKey HKCU "Software\Classes\Applications\quindle.exe"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
