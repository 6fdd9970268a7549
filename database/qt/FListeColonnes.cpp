/*
 * Builds a column-list dialog and routes its buttons to the virtual functions of a derived class.
 * The constructor neither fills the list nor reads the caller's text, so the starting rows have to
 * come from the derived class. Edits and moves touch only the rows and what the derived class
 * keeps for them; the caller's text changes only when OK asks Valeur for the result.
 */
#include "database/qt/FListeColonnes.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "database/qt/ControlesBDD.h"
#include "database/qt/OutilsRequetes.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"

using outils_bdd::Bouton;

// No virtual function is called during construction, when the derived part does not exist yet; the
// connections reach them later, on a click.
TFenListeColonnes::TFenListeColonnes(QWidget* proprietaire, std::string* valeur, const char* nomObjet,
                                     std::string_view titre, const char* nomListe, const QStringList& entetes)
    : plat::TDialogueBase(proprietaire), valeur_(valeur)
{
    setObjectName(nomObjet);
    setWindowTitle(plat::VersQString(titre));
    auto* page = new QVBoxLayout(this);
    liste_ = ListeRapport(entetes);
    liste_->setObjectName(nomListe);
    page->addWidget(liste_, 1);
    auto* boutons = new QHBoxLayout;
    btnAjouter = Bouton("btnAjouter", "+", "Ajouter");
    btnModifier = Bouton("btnModifier", "...", "Modifier");
    btnSupprimer = Bouton("btnSupprimer", "-", "Supprimer");
    for (QPushButton* b : {btnAjouter, btnModifier, btnSupprimer})
        boutons->addWidget(b);
    using vues_listes::Sens;
    // The three arrays run in parallel: index 1, for instance, gives btnReculeUn, "<" and
    // Sens::Monte. Keep their order in step.
    static constexpr const char* nomsDeplacements[] = {"btnPositionDebut", "btnReculeUn", "btnAvanceUn", "btnPositionFin"};
    static constexpr std::string_view fleches[] = {"|<", "<", ">", ">|"};
    static constexpr Sens sens[] = {Sens::EnHaut, Sens::Monte, Sens::Descend, Sens::EnBas};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = Bouton(nomsDeplacements[i], fleches[i]);
        boutons->addWidget(b);
        // The direction is captured by value because the loop index is gone when the click comes.
        connect(b, &QPushButton::clicked, this, [this, s = sens[i]] { DeplaceSelection(s); });
    }
    boutons->addStretch();
    page->addLayout(boutons);
    btnOK = Bouton("btnOK", "OK");
    btnAnnuler = Bouton("btnAnnuler", "Annuler");
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnAjouter, &QPushButton::clicked, this, &TFenListeColonnes::btnAjouterClick);
    connect(btnModifier, &QPushButton::clicked, this, &TFenListeColonnes::btnModifierClick);
    // The slot drops the signal's item and column and works from the selection, as the button
    // does.
    connect(liste_, &QTreeWidget::itemDoubleClicked, this, &TFenListeColonnes::btnModifierClick);
    connect(btnSupprimer, &QPushButton::clicked, this, &TFenListeColonnes::btnSupprimerClick);
    connect(btnOK, &QPushButton::clicked, this, &TFenListeColonnes::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 360);
}

void TFenListeColonnes::btnAjouterClick()
{
    AjouteColonne();
}

void TFenListeColonnes::btnModifierClick()
{
    // With several rows selected, only the first one returned is edited; with none, nothing opens.
    const std::vector<int> choisies = vues_listes::LignesSelectionnees(liste_);
    if (!choisies.empty())
        ModifieColonne(choisies.front());
}

void TFenListeColonnes::btnSupprimerClick()
{
    const std::vector<int> choisies = vues_listes::LignesSelectionnees(liste_);
    if (choisies.empty())
        return;
    const std::string question = "Confirmer la suppression de la colonne <" +
                                 plat::DepuisQString(liste_->topLevelItem(choisies.front())->text(0)) + ">";
    if (plat::Messages().Question("Suppression", question))
        SupprimeSelection();
}

void TFenListeColonnes::btnOKClick()
{
    *valeur_ = Valeur();
    accept();
}
