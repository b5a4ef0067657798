; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, kvarnely-VERSION-setup.exe, made by the windows build's kvarnely_setup
; target (src/win32/CMakeLists.txt):
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.1.0 -DPUBLISHER=... -DPROGRAM=kvarnely.exe
;            -DLICENSE=LICENSE -DICON=program.ico -DOUTFILE=setup.exe kvarnely.nsi
; It installs for the current user only, so it needs no administrator: the program into
; %LOCALAPPDATA%\Programs\kvarnely, a Start-menu shortcut, an entry in "Apps" (Settings) with
; the uninstaller. /S installs, and uninstall.exe /S uninstalls, without a window.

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
!define MUI_FINISHPAGE_RUN "$INSTDIR\kvarnely.exe"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Russian first: the installer speaks it unless Windows speaks English.
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

; The installer's own version resource.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "Кварнелы"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка игры «Кварнелы»"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "${PUBLISHER}. GPL-3.0-or-later"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Кварнелы"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Кварнелы setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${PUBLISHER}. GPL-3.0-or-later"

Section
    SetOutPath "$INSTDIR"
    File "/oname=kvarnely.exe" "${PROGRAM}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\kvarnely.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Кварнелы"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kvarnely.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Everything the installer put down, and nothing else: a file of the player's in the folder
; keeps the folder.
Section "Uninstall"
    Delete "$INSTDIR\kvarnely.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The installer may have made the per-user programs folder; left empty, it goes too.
    RMDir "$LOCALAPPDATA\Programs"
    Delete "${SHORTCUT}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
