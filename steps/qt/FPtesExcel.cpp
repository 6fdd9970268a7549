/*
 * Edits the Excel settings held in a TStructureExcel: one grid row each for title, header and
 * body, one per break level, then the footer. Values follow two routes. Check boxes and sort
 * buttons are loaded by Remplit and written back by ValideOk, while fonts, colours and formulas go
 * into the structure as soon as their own dialog is accepted. The Actualise methods keep a row's
 * controls enabled only while its section is ticked, and run both after loading and on each user
 * click.
 */
#include "steps/qt/FPtesExcel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "formula/qt/FDlgFml.h"
#include "inspector/qt/FDlgCouleur.h"
#include "inspector/qt/FDlgFonte.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "steps/StructureExcel.h"
#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/OutilsEditeurs.h"

using namespace outils_editeurs;
using namespace plat::litteraux;

namespace {

// The control name of a break level: "%" replaced by the level digit, or by nothing for level 1.
std::string NomNiveau(std::string modele, int niveau)
{
    // "cacRupture%Ok" gives "cacRuptureOk" for level 1 and "cacRupture2Ok" for level 2. The
    // pattern must contain "%": otherwise find returns npos and replace throws.
    const std::size_t p = modele.find('%');
    return modele.replace(p, 1, niveau == 1 ? "" : std::to_string(niveau));
}

// Grid columns from left to right; the values are used directly as column numbers, so reordering
// them moves the controls.
enum Colonne { Section, Bordure, Police, Couleur, Formule1, Formule2, Tri, Extra };

} // namespace

// `parametres` must be non-null and outlive the dialog: the buttons keep references to strings
// inside it. couleurSysteme is kept by reference too and passed to the font and colour dialogs.
TFenPtesExcel::TFenPtesExcel(QWidget* proprietaire, TStructureExcel* parametres, const std::string& tables,
                             TDialogueCouleurSysteme& couleurSysteme)
    : plat::TDialogueBase(proprietaire), Parametres(parametres), couleurSysteme_(couleurSysteme)
{
    // Marks the dialog as loading until the constructor returns; the click handlers connected
    // below test this through EnChargement.
    plat::TChargementDialogue chargement(*this);
    setObjectName(QStringLiteral("TFenPtesExcel"));
    setWindowTitle(QStringLiteral("Propri\u00e9t\u00e9s pour Excel"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    TStructureExcel& x = *Parametres;
    Ligne(g, 0, cacTitreOk, "cacTitreOk", "Titre", cacBordureTitre, "cacBordureTitre", btnPoliceTexteTitre,
          "btnPoliceTexteTitre", btnCouleurFondTitre, "btnCouleurFondTitre", x.PoliceTexteTitre, x.CouleurFondTitre);
    btnTitre = Bouton(this, "btnTitre", "Titre");
    g->addWidget(btnTitre, 0, Formule1);
    // The title formula is offered no table fields, hence the null list, unlike the break
    // formulas, which receive Champs.
    connect(btnTitre, &QPushButton::clicked, this, [this] { EditeFormule(Parametres->Titre, nullptr); });
    Ligne(g, 1, cacEnteteOk, "cacEnteteOk", "entête"_ansi, cacBordureEntete, "cacBordureEntete", btnPoliceTexteEntete,
          "btnPoliceTexteEntete", btnCouleurFondEntete, "btnCouleurFondEntete", x.PoliceTexteEntete, x.CouleurFondEntete);
    Ligne(g, 2, AdvOfficeCheckBox1, "AdvOfficeCheckBox1", "Corps", cacBordureCorps, "cacBordureCorps", btnPoliceTexteCorps,
          "btnPoliceTexteCorps", btnCouleurFondCorps, "btnCouleurFondCorps", x.PoliceTexteCorps, x.CouleurFondCorps);
    // The body is always part of the sheet: its box is ticked and locked, and ValideOk reads no
    // on/off flag for it.
    AdvOfficeCheckBox1->setChecked(true);
    AdvOfficeCheckBox1->setEnabled(false);
    for (int n = 1; n <= TStructureExcel::NombreRuptures; ++n)
        LigneRupture(g, n);
    cacUneFeuilleParRupture = Case(this, "cacUneFeuilleParRupture", "Une feuille par rupture (onglet)");
    // Row 3 is the row of break 1 (2 + n with n = 1), the level this option depends on.
    g->addWidget(cacUneFeuilleParRupture, 3, Extra);
    // Break n sits on row 2 + n, so the footer takes the row just after the last one.
    Ligne(g, 3 + TStructureExcel::NombreRuptures, cacPiedOk, "cacPiedOk", "Pied", cacBordurePied, "cacBordurePied",
          btnPoliceTextePied, "btnPoliceTextePied", btnCouleurFondPied, "btnCouleurFondPied", x.PoliceTextePied,
          x.CouleurFondPied);
    btnOK = Bouton(this, "btnOK", "OK");
    btnAnnuler = Bouton(this, "btnAnnuler", "Annuler");
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    v->addLayout(bas);
    connect(btnOK, &QPushButton::clicked, this, &TFenPtesExcel::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPtesExcel::reject);
    // Connects a box to the method that refreshes its dependent controls. The method pointer is
    // captured by value because the slot outlives this call.
    const auto clic = [this](QCheckBox* c, void (TFenPtesExcel::*actualise)()) {
        connect(c, &QCheckBox::clicked, this, [this, actualise] {
            if (!EnChargement())
                (this->*actualise)();
        });
    };
    clic(cacTitreOk, &TFenPtesExcel::ActualiseTitre);
    clic(cacEnteteOk, &TFenPtesExcel::ActualiseEntete);
    clic(cacPiedOk, &TFenPtesExcel::ActualisePied);
    for (QCheckBox* c : cacRupture)
        clic(c, &TFenPtesExcel::ActualiseRuptures);

    // Filled after the break buttons are connected, which is fine because their slots read Champs
    // only when clicked.
    ChampsDetailles(tables, Champs);
    Remplit();
}

// Creates the four controls common to each section. The pointer references are outputs that set
// the caller's members. The two string references are captured by the slots, so they must
// designate strings that live as long as the dialog, as those in Parametres do.
void TFenPtesExcel::Ligne(QGridLayout* g, int ligne, QCheckBox*& section, const char* nomSection, std::string_view titre,
                          QCheckBox*& bordure, const char* nomBordure, QPushButton*& police, const char* nomPolice,
                          QPushButton*& couleur, const char* nomCouleur, std::string& membrePolice,
                          std::string& membreCouleur)
{
    section = Case(this, nomSection, titre);
    bordure = Case(this, nomBordure, "Bordure");
    police = Bouton(this, nomPolice, "Police texte");
    couleur = Bouton(this, nomCouleur, "Couleur Fond");
    g->addWidget(section, ligne, Section);
    g->addWidget(bordure, ligne, Bordure);
    g->addWidget(police, ligne, Police);
    g->addWidget(couleur, ligne, Couleur);
    connect(police, &QPushButton::clicked, this, [this, &membrePolice] { EditePolice(membrePolice); });
    connect(couleur, &QPushButton::clicked, this, [this, &membreCouleur] { EditeCouleur(membreCouleur); });
}

// Adds one break level: `n` counts from 1 for names, titles and grid rows, while `i` counts from 0
// for the arrays. Level 2 gives i = 1 and row 4.
void TFenPtesExcel::LigneRupture(QGridLayout* g, int n)
{
    const auto i = static_cast<std::size_t>(n - 1);
    TRuptureExcel& r = Parametres->Ruptures[i];
    const std::string titre = "Rupture " + std::to_string(n);
    // The names come from temporary strings that live only until the end of this statement, so
    // Ligne must use them during the call and not keep the pointers.
    Ligne(g, 2 + n, cacRupture[i], NomNiveau("cacRupture%Ok", n).c_str(), titre, cacBordureRupture[i],
          NomNiveau("cacBordureRupture%", n).c_str(), btnPoliceTexteRupture[i], NomNiveau("btnPoliceTexteRupture%", n).c_str(),
          btnCouleurFondRupture[i], NomNiveau("btnCouleurFondRupture%", n).c_str(), r.PoliceTexte, r.CouleurFond);
    btnRupture[i] = Bouton(this, NomNiveau("btnRupture%", n).c_str(), "Critère rupture"_ansi);
    btnValeurAffichee[i] = Bouton(this, NomNiveau("btnValeurAffichee%", n).c_str(), "Valeur affichée"_ansi);
    g->addWidget(btnRupture[i], 2 + n, Formule1);
    g->addWidget(btnValeurAffichee[i], 2 + n, Formule2);
    // `r` refers to the element inside Parametres->Ruptures, so the slot stays valid after this
    // method returns as long as that element does not move.
    connect(btnRupture[i], &QPushButton::clicked, this, [this, &r] { EditeFormule(r.Critere, &Champs); });
    connect(btnValeurAffichee[i], &QPushButton::clicked, this, [this, &r] { EditeFormule(r.ValeurAffichee, &Champs); });

    auto* groupe = new QGroupBox(QStringLiteral("Tri rupture"), this);
    groupe->setObjectName(plat::Q(NomNiveau("grpTriRupture%", n)));
    auto* h = new QHBoxLayout(groupe);
    boutonsTriRupture[i] = new QButtonGroup(groupe);
    int id = 0;
    for (const char* sens : {"Ascendant", "Descendant"}) {
        auto* b = new QRadioButton(QString::fromLatin1(sens), groupe);
        h->addWidget(b);
        // Ids are given explicitly, 0 for ascending and 1 for descending; Remplit and ValideOk
        // rely on these numbers.
        boutonsTriRupture[i]->addButton(b, id++);
    }
    // Ascending is the default, so Remplit only has to act on a descending level; the group is
    // exclusive, and ticking button 1 unticks this one.
    boutonsTriRupture[i]->button(0)->setChecked(true);
    grpTriRupture[i] = groupe;
    g->addWidget(groupe, 2 + n, Tri);
}

// Loads the boxes first, then refreshes the enabled states. The order matters for the
// one-sheet-per-break option: ActualiseRuptures may untick it, so it must be set before that call.
void TFenPtesExcel::Remplit()
{
    const TStructureExcel& x = *Parametres;
    cacTitreOk->setChecked(x.TitreOk);
    cacBordureTitre->setChecked(x.BordureTitreOk);
    cacEnteteOk->setChecked(x.EnteteOk);
    cacBordureEntete->setChecked(x.BordureEnteteOk);
    cacBordureCorps->setChecked(x.BordureCorpsOk);
    for (std::size_t i = 0; i < cacRupture.size(); ++i) {
        cacRupture[i]->setChecked(x.Ruptures[i].Ok);
        cacBordureRupture[i]->setChecked(x.Ruptures[i].BordureOk);
        if (!x.Ruptures[i].SensTriAscendant)
            boutonsTriRupture[i]->button(1)->setChecked(true);
    }
    cacUneFeuilleParRupture->setChecked(x.UneFeuilleParRuptureOk);
    cacPiedOk->setChecked(x.PiedOk);
    cacBordurePied->setChecked(x.BordurePiedOk);
    ActualiseTitre();
    ActualiseEntete();
    ActualiseRuptures();
    ActualisePied();
}

void TFenPtesExcel::ActualiseTitre()
{
    // The formula button is in this list because the title is the only section outside the breaks
    // that has one.
    for (QWidget* w : std::initializer_list<QWidget*>{cacBordureTitre, btnPoliceTexteTitre, btnCouleurFondTitre, btnTitre})
        w->setEnabled(cacTitreOk->isChecked());
}

void TFenPtesExcel::ActualiseEntete()
{
    for (QWidget* w : std::initializer_list<QWidget*>{cacBordureEntete, btnPoliceTexteEntete, btnCouleurFondEntete})
        w->setEnabled(cacEnteteOk->isChecked());
}

// Each level is handled on its own: level 2 may be ticked while level 1 is not.
void TFenPtesExcel::ActualiseRuptures()
{
    for (std::size_t i = 0; i < cacRupture.size(); ++i) {
        const bool actif = cacRupture[i]->isChecked();
        for (QWidget* w : std::initializer_list<QWidget*>{cacBordureRupture[i], btnPoliceTexteRupture[i],
                                                           btnCouleurFondRupture[i], btnRupture[i],
                                                           btnValeurAffichee[i], grpTriRupture[i]})
            w->setEnabled(actif);
    }
    // One sheet per break requires level 1. Unticking level 1 also unticks the option, not merely
    // disables it, and ticking level 1 again does not bring it back.
    cacUneFeuilleParRupture->setEnabled(cacRupture[0]->isChecked());
    if (!cacRupture[0]->isChecked())
        cacUneFeuilleParRupture->setChecked(false);
}

void TFenPtesExcel::ActualisePied()
{
    for (QWidget* w : std::initializer_list<QWidget*>{cacBordurePied, btnPoliceTextePied, btnCouleurFondPied})
        w->setEnabled(cacPiedOk->isChecked());
}

void TFenPtesExcel::EditePolice(std::string& membre)
{
    // The font dialog works on a copy, so cancelling it leaves the setting untouched; accepting it
    // changes the structure at once, without waiting for ValideOk.
    std::string copie = membre;
    TFenDlgFonte dlg(this, &copie, true, couleurSysteme_);
    if (dlg.exec() == ResultatOk)
        membre = copie;
}

void TFenPtesExcel::EditeCouleur(std::string& membre)
{
    std::string copie = membre;
    TFenDlgCouleur dlg(this, &copie, true, couleurSysteme_);
    if (dlg.exec() == ResultatOk)
        membre = copie;
}

// `champs` lists the fields the formula may use and may be null. As with fonts and colours, the
// structure changes only if the editor is accepted.
void TFenPtesExcel::EditeFormule(std::string& membre, const TListeTabStrings* champs)
{
    std::string copie = membre;
    TDlgFormule dlg(this, &copie, nullptr, champs, nullptr);
    if (dlg.Execute())
        membre = copie;
}

bool TFenPtesExcel::ValideOk()
{
    TStructureExcel& x = *Parametres;
    // A ticked title without a formula is stored as off. Titre is already up to date here, since
    // its button writes it directly.
    x.TitreOk = cacTitreOk->isChecked() && !x.Titre.empty();
    x.BordureTitreOk = cacBordureTitre->isChecked();
    x.EnteteOk = cacEnteteOk->isChecked();
    x.BordureEnteteOk = cacBordureEntete->isChecked();
    x.BordureCorpsOk = cacBordureCorps->isChecked();
    // The border and sort choices are saved even for a level that is off, so they are found again
    // when the level is ticked later.
    for (std::size_t i = 0; i < cacRupture.size(); ++i) {
        x.Ruptures[i].Ok = cacRupture[i]->isChecked();
        x.Ruptures[i].BordureOk = cacBordureRupture[i]->isChecked();
        // Id 0 is the ascending button, so id 1 stores false, the value Remplit tests to tick
        // "Descendant".
        x.Ruptures[i].SensTriAscendant = boutonsTriRupture[i]->checkedId() == 0;
    }
    x.UneFeuilleParRuptureOk = cacUneFeuilleParRupture->isChecked();
    x.PiedOk = cacPiedOk->isChecked();
    x.BordurePiedOk = cacBordurePied->isChecked();
    return true;
}
