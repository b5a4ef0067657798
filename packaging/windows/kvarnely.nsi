; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, kvarnely-VERSION-setup.exe, made by the windows build's kvarnely_setup
; target (src/win32/CMakeLists.txt):
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.1.0 -DPUBLISHER=... -DPUBLISHER_RU=...
;            -DYEARS=2026 -DPROGRAM=kvarnely.exe -DLICENSE=LICENSE.txt -DREADME=README.txt
;            -DICON=program.ico -DART=welcome.bmp -DRUNNING=kvarnely.running
;            -DOUTFILE=setup.exe kvarnely.nsi
; (LICENSE.txt and README.txt with Windows line ends; ART the welcome and finish pages' picture;
; RUNNING the name of the mutex the game holds while it runs.)
; It installs for the current user only, so it needs no administrator: the program into
; %LOCALAPPDATA%\Programs\kvarnely, a Start-menu shortcut, an entry in "Apps" (Settings) with
; the uninstaller. /S installs, and uninstall.exe /S uninstalls, without a window. Neither
; touches the files while the game runs: each asks for it to be closed (Retry or Cancel); /S,
; which cannot ask, ends with status 2 and changes nothing. Neither reports success with a file
; it could not write or remove.

Unicode true
Target x86-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma
; The same installer from the same files, whenever and wherever it is made.
SetDateSave off

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\kvarnely"
!define SHORTCUT "$SMPROGRAMS\Кварнелы.lnk"

Name "Кварнелы"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\kvarnely"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Кварнелы ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEFINISHPAGE_BITMAP "${ART}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${ART}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\kvarnely.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(OpenGame)"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Russian first: the installer speaks it unless Windows speaks English.
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

LangString OpenGame ${LANG_RUSSIAN} "Открыть игру"
LangString OpenGame ${LANG_ENGLISH} "Open the game"
LangString Description ${LANG_RUSSIAN} "Крестики-нолики против компьютера"
LangString Description ${LANG_ENGLISH} "Noughts and crosses against the computer"
LangString Publisher ${LANG_RUSSIAN} "${PUBLISHER_RU}"
LangString Publisher ${LANG_ENGLISH} "${PUBLISHER}"
LangString CloseGame ${LANG_RUSSIAN} "Закройте «Кварнелы»: игра запущена, и её файлы нельзя менять, пока она открыта.$\r$\n$\r$\nЗакройте окно игры и нажмите «Повтор» или нажмите «Отмена»."
LangString CloseGame ${LANG_ENGLISH} "Close «Кварнелы»: the game is running, and its files cannot be changed while it is open.$\r$\n$\r$\nClose the game's window and press Retry, or press Cancel."
LangString NotWritten ${LANG_RUSSIAN} "Не удалось записать файлы игры в $INSTDIR. Установка не выполнена."
LangString NotWritten ${LANG_ENGLISH} "The game's files could not be written to $INSTDIR. Nothing was installed."
LangString NotRemoved ${LANG_RUSSIAN} "Не удалось удалить файлы игры из $INSTDIR. Игра не удалена."
LangString NotRemoved ${LANG_ENGLISH} "The game's files could not be removed from $INSTDIR. The game was not uninstalled."

; The installer's own version resource.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "Кварнелы"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка игры «Кварнелы»"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "${PUBLISHER_RU}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "© ${YEARS} ${PUBLISHER_RU}. Лицензия GPL-3.0-or-later"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Кварнелы"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Кварнелы setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "© ${YEARS} ${PUBLISHER}. Licence: GPL-3.0-or-later"

; Waits while the game runs, asking for it to be closed: Retry looks again, Cancel (and /S, which
; cannot ask) ends the run with status 2 before anything is changed.
!macro WAIT_FOR_THE_GAME un
Function ${un}WaitForTheGame
    again:
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING}") p .r0'
        IntPtrCmp $0 0 closed
        System::Call 'kernel32::CloseHandle(p r0)'
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CloseGame)" /SD IDCANCEL IDRETRY again
        SetErrorLevel 2
        Quit
    closed:
FunctionEnd
!macroend
!insertmacro WAIT_FOR_THE_GAME ""
!insertmacro WAIT_FOR_THE_GAME "un."

Function .onInit
    Call WaitForTheGame
FunctionEnd

; Apps runs the uninstaller in place (_?=), so that it can end with status 2 while the game runs.
; The uninstaller cannot delete its own file, so once the game is closed it hands the work to a
; copy of itself in the temporary folder, as NSIS's own uninstallers do, and ends.
Function un.onInit
    Call un.WaitForTheGame
    StrCmp "$EXEDIR" "$INSTDIR" 0 copied
        GetTempFileName $0
        CopyFiles /SILENT "$EXEPATH" $0
        StrCpy $1 ""
        IfSilent 0 +2
            StrCpy $1 "/S "
        Exec '"$0" $1_?=$INSTDIR'
        Delete /REBOOTOK $0
        SetErrorLevel 0
        Quit
    copied:
FunctionEnd

Section
    ; The game may have been started since the first look.
    Call WaitForTheGame
    SetOutPath "$INSTDIR"
    ; A file that cannot be written is reported by the installer itself, not by NSIS's
    ; Abort/Retry/Ignore.
    SetOverwrite try
    ClearErrors
    File "/oname=kvarnely.exe" "${PROGRAM}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    File "/oname=README.txt" "${README}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    IfErrors 0 written
        MessageBox MB_OK|MB_ICONSTOP "$(NotWritten)" /SD IDOK
        SetErrorLevel 2
        Abort
    written:
    CreateShortcut "${SHORTCUT}" "$INSTDIR\kvarnely.exe" "" "$INSTDIR\kvarnely.exe" 0 \
        SW_SHOWNORMAL "" "$(Description)"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Кварнелы"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "$(Publisher)"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kvarnely.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; _?= runs the uninstaller in place rather than from a copy of itself that it starts and
    ; leaves to run, so whoever runs it from Apps learns how it ended.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Everything the installer put down, and nothing else: a file of the player's in the folder
; keeps the folder.
Section "Uninstall"
    Call un.WaitForTheGame
    ; The game first: while it cannot go, nothing else does, so the entry in Apps still leads
    ; to a whole installation.
    ClearErrors
    Delete "$INSTDIR\kvarnely.exe"
    IfErrors 0 removed
        MessageBox MB_OK|MB_ICONSTOP "$(NotRemoved)" /SD IDOK
        SetErrorLevel 2
        Abort
    removed:
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\README.txt"
    ; The uninstaller that started this copy may not have ended yet.
    StrCpy $0 0
    again:
        ClearErrors
        Delete "$INSTDIR\uninstall.exe"
        IfErrors 0 gone
        IntOp $0 $0 + 1
        Sleep 100
        IntCmp $0 50 0 again
    gone:
    RMDir "$INSTDIR"
    ; The installer may have made the per-user programs folder; left empty, it goes too.
    RMDir "$LOCALAPPDATA\Programs"
    Delete "${SHORTCUT}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
