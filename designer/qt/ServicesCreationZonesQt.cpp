/*
 * Answers the questions that zone creation asks of the user, through modal dialogs, and measures
 * text for it. Design windows arrive as TFenetreIntegree and are cast to QWidget to serve as
 * dialog parent or font source; a surface that is no widget gives null. A cancelled dialog is
 * reported by false or -1, and the output arguments then keep their values.
 */
#include "designer/qt/ServicesCreationZonesQt.h"
#include "platform/qt/PolicesQt.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include "base/Explode.h"
#include "designer/FenetreIntegree.h"
#include "designer/qt/FenChoixTypeConteneur.h"
#include "designer/qt/FenDeplacerZone.h"
#include "platform/DialoguesFichiers.h"
#include "platform/qt/QtPlatform.h"

namespace {

QWidget* Widget(TFenetreIntegree* fenetre)
{
    return dynamic_cast<QWidget*>(fenetre);
}

// "Libellé|*.ext|Libellé|*.ext" as a file dialog's filters.
std::vector<std::string> FiltresDialogue(const std::string& filtre)
{
    std::vector<std::string> parties;
    TExplodeToArray(filtre, "|", &parties);
    std::vector<std::string> filtres;
    // Takes the parts two by two: "Images|*.png|Tous|*.*" gives "Images (*.png)" and "Tous (*.*)".
    // The `i + 1` test drops a last label that has no pattern after it.
    for (size_t i = 0; i + 1 < parties.size(); i += 2)
        filtres.push_back(parties[i] + " (" + parties[i + 1] + ")");
    return filtres;
}

} // namespace

bool TServicesCreationZonesQt::ChoisitTypeConteneur(TFenetreIntegree* fenetre, int typeTraitement,
                                                    std::uint16_t& code)
{
    TFenChoixTypeConteneur dialogue(Widget(fenetre), typeTraitement);
    if (dialogue.exec() != plat::TDialogueBase::ResultatOk)
        return false;
    code = dialogue.DonneCode();
    return true;
}

int TServicesCreationZonesQt::ChoisitDestination(TFenetreIntegree* source, const std::vector<std::string>& textes)
{
    // The dialog is attached to the top-level window that holds the design surface, or to nothing
    // when the surface is no widget.
    TFenDeplacerZone dialogue(Widget(source) ? Widget(source)->window() : nullptr, textes);
    return dialogue.exec() == plat::TDialogueBase::ResultatOk ? dialogue.DonneChoix() : -1;
}

bool TServicesCreationZonesQt::MesureTexte(const TFenetreIntegree* fenetre, const std::string& texte, int& largeur,
                                           int& hauteur)
{
    const auto* w = dynamic_cast<const QWidget*>(fenetre);
    // Without a widget the application's default font is measured, so the sizes are filled in
    // either way and the result is true.
    const plat::TailleTexte t = plat::MesureTexteWindows(w ? w->font() : QApplication::font(), plat::VersQString(texte));
    largeur = t.Largeur;
    hauteur = t.Hauteur;
    return true;
}

bool TServicesCreationZonesQt::ChoisitFichier(const std::string& repertoire, const std::string& filtre,
                                              std::string& chemin)
{
    plat::DemandeFichier demande;
    demande.fenetre = QApplication::activeWindow();
    demande.dialogueSysteme = true;
    demande.repertoire = repertoire;
    demande.filtres = FiltresDialogue(filtre);
    const std::optional<std::string> choisi = plat::ChoisitFichier(demande);
    // An empty path counts as a cancel, so `chemin` is written only with a real choice.
    if (!choisi || choisi->empty())
        return false;
    chemin = *choisi;
    return true;
}
