#!/usr/bin/env bash
# Rewrites the bundled sample (samples/) through the program's own writers: every QRB file of
# its dossiers and of the blank dossier model is opened in the dossier manager and saved, each
# dossier's config.conf is written as opening the dossier writes it, the password file is
# written with an empty password, and the themes are remade: the demonstration dossier's desktop
# theme.conf saved and its style sheet generated, its smartphone theme made from the program
# folder's model (Theme_mobile), and the program folder's theme archive (Themes/Demo.zip) saved
# from the dossier; the settings dialogs that write their settings in full are accepted
# untouched and what they wrote kept (the sites in the dossiers' sections of dossiers.conf, the
# e-mail line, the tables), and the tasks of the demonstration dossier's action screen are
# written again by their editors. Edit the files by hand, then run this to normalise them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake --build "$build" --target test_shell_qt
export QT_QPA_PLATFORM=offscreen
VT_ECRIT_ECHANTILLON=1 "$build/tests/shell/test_shell_qt" --gtest_filter='EchantillonDemo.Every*:EchantillonDemo.Themes*:OkSansModificationConfig.Every*:OkSansModification.EveryTask*'
# A second run proves that the written files are what the program writes again.
"$build/tests/shell/test_shell_qt" --gtest_filter='EchantillonDemo.*:OkSansModification.*:OkSansModificationConfig.*'
