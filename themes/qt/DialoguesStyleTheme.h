#pragma once
// The theme tools of a screen object's style dialog: the CSS source editor and the theme editor
// on the dossier's desktop theme. Installed by the program as the TDialoguesStyle service.
#include <string>

#include "inspector/qt/FStyleAssocie.h"

class TDialoguesStyleTheme : public TDialoguesStyle {
public:
    // The sheet's text in TSourceCSS, the cursor on the first line holding `recherche1`, else
    // `recherche2`; true (the text edited) on OK.
    bool EditeCode(QWidget* proprietaire, std::string& texte, const std::string& recherche1,
                   const std::string& recherche2) override;
    // The theme editor in its mode for the style dialog.
    void EditeTheme(QWidget* proprietaire, const std::string& repTheme, TServicesFenPrinc& fenPrinc) override;
};
