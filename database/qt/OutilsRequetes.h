#pragma once
// Small helpers of the database dialogs: named buttons and check boxes, and the modal run of a
// dialog with its global form pointer set for the run.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <QPushButton>
#include <QTreeWidget>

#include "base/qt/VuesListes.h"
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QString;

namespace outils_bdd {

// A button named `nom` showing the 8-bit `texte`, with an optional hint.
QPushButton* Bouton(const QString& nom, plat::VueAnsi texte, plat::VueAnsi bulle = {});
QCheckBox* Case(const char* nom, plat::VueAnsi texte, bool coche);

// Chooses the entry whose text equals the 8-bit `texte` exactly; none when it is not listed.
void Choisit(QComboBox* liste, std::string_view texte);
// The 8-bit text of the chosen entry; empty when none is chosen.
std::string Choix(const QComboBox* liste);
// A named drop-down list showing 20 lines.
QComboBox* Liste(const char* nom);

// The buttons under an ordered list: add, modify, delete, then the four moves (first, one up, one
// down, last), in one row.
struct TBoutonsListe {
    QPushButton* Ajouter;
    QPushButton* Modifier;
    QPushButton* Supprimer;
    std::array<QPushButton*, 4> Deplacements;
    QHBoxLayout* Ligne;
};
// `noms`: object names of the seven buttons; `bulles`: hints of the first three.
TBoutonsListe BoutonsListe(const std::array<const char*, 7>& noms, const std::array<std::string_view, 3>& bulles);

// The moves of the four buttons on the view and its parallel list; `apres` runs after each click.
template <class P, class F>
void ConnecteDeplacements(QObject* contexte, const TBoutonsListe& b, QTreeWidget* vue, std::vector<P>* liste, F apres)
{
    using vues_listes::Sens;
    const Sens sens[] = {Sens::EnHaut, Sens::Monte, Sens::Descend, Sens::EnBas};
    for (size_t i = 0; i < 4; ++i)
        QObject::connect(b.Deplacements[i], &QPushButton::clicked, contexte, [vue, liste, s = sens[i], apres] {
            vues_listes::Deplace(vue, liste, s);
            apres();
        });
}

// Runs the dialog modally; true when it closed with OK.
template <class D>
bool Execute(D& dialogue, D*& global)
{
    global = &dialogue;
    const bool ok = dialogue.exec() == plat::TDialogueBase::ResultatOk;
    global = nullptr;
    return ok;
}

} // namespace outils_bdd
