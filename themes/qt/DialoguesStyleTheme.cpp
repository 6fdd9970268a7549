/*
 * Opens the CSS source editor and the theme editor on behalf of the style dialog, passing its
 * arguments straight on.
 */
#include "themes/qt/DialoguesStyleTheme.h"

#include "themes/qt/DialoguesTheme.h"
#include "themes/qt/FenPtesTheme.h"

bool TDialoguesStyleTheme::EditeCode(QWidget* proprietaire, std::string& texte, const std::string& recherche1,
                                     const std::string& recherche2)
{
    TSourceCSS source(proprietaire, texte, recherche1, recherche2);
    return source.exec() == plat::TDialogueBase::ResultatOk;
}

void TDialoguesStyleTheme::EditeTheme(QWidget* proprietaire, const std::string& repTheme, TServicesFenPrinc& fenPrinc)
{
    // `true` selects the mode for the style dialog; the theme chooser passes false.
    OuvreEditeurTheme(proprietaire, repTheme, true, fenPrinc);
}
