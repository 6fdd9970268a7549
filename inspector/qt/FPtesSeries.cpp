/*
 * Edits the settings of one chart series held in strings and a flag owned by the caller. The
 * constructor decodes those values into controls, and ValideOk encodes the controls back. In
 * between, AppliquePresentation recomputes which controls are enabled, visible or checked from the
 * chart type, the specific type and the colour mode, and runs again whenever one of the last two
 * changes. The rules themselves come from graphe::PresentationSerie; this code only applies them
 * to the widgets.
 */
#include "inspector/qt/FPtesSeries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "inspector/SourcesGraphe.h"
#include "inspector/TextesGraphe.h"
#include "inspector/qt/ControlesGraphe.h"
#include "inspector/qt/DialogueCouleurSysteme.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"

TFenPtesSeries* FenPtesSeries = nullptr;

namespace {

using namespace plat::litteraux;
using graphe::ModeCouleur;

QLabel* Libelle(std::string_view texte, QWidget* parent)
{
    return new QLabel(plat::VersQString(texte), parent);
}

QRadioButton* Bouton(const char* nom, std::string_view texte, QWidget* parent)
{
    auto* b = new QRadioButton(plat::VersQString(texte), parent);
    b->setObjectName(nom);
    return b;
}

} // namespace

// Keeps references to `fond`, `typeSpecifique`, `couleur` and `colonne`, so the caller's variables
// must outlive the dialog. `typeGraphe` is copied, while `liste` and `surface` serve only during
// construction, to look up the column names. The order matters: widgets are created, then loaded,
// then arranged by AppliquePresentation, and their change signals are connected last.
TFenPtesSeries::TFenPtesSeries(QWidget* proprietaire, const std::string& liste, bool& fond,
                               std::string& typeSpecifique, std::string& couleur, std::string& colonne,
                               const std::string& typeGraphe, const TStructFenetreIntegree* surface,
                               TDialogueCouleurSysteme& couleurSysteme)
    : TDialogueBase(proprietaire), fond_(fond), typeSpecifique_(typeSpecifique), couleur_(couleur), colonne_(colonne),
      typeGraphe_(typeGraphe)
{
    setObjectName("TFenPtesSeries");
    setWindowTitle(plat::VersQString(textes::graphe::TitreSerie));
    auto* page = new QVBoxLayout(this);
    page->addWidget(Libelle("N° de colonne de la liste contenant la valeur numérique de la série :"_ansi, this));
    auto* ligneColonne = new QHBoxLayout;
    edtColonne = ChampNumero("edtColonne", this);
    cboColonne = ListeFixe("cboColonne", {}, this);
    ligneColonne->addWidget(edtColonne);
    ligneColonne->addWidget(cboColonne, 1);
    page->addLayout(ligneColonne);
    page->addWidget(Libelle("(Ex: indiquez 1 si la valeur numérique se trouve dans la 1ère colonne)"_ansi, this));
    page->addWidget(Libelle("Sélectionnez une colonne ci-dessus pour retrouver son numéro de colonne"_ansi, this));

    auto* groupe = new QGroupBox(plat::VersQString("Couleurs de la série"_ansi), this);
    auto* g = new QVBoxLayout(groupe);
    // The four buttons share the group box as parent, which makes Qt treat them as mutually
    // exclusive. Mode() relies on that, so a button moved into one of the panels below would no
    // longer uncheck the others.
    radAuto = Bouton("radAuto", "Couleur automatique (identique pour toutes les valeurs d'une série)"_ansi, groupe);
    radVariable = Bouton("radVariable", "Couleur automatique variable (différente pour chaque valeur d'une série)"_ansi, groupe);
    radPersonnalisee = Bouton("radPersonnalisee", "Couleur personnalisée"_ansi, groupe);
    radTransmise = Bouton("radTransmise", "Couleur transmise"_ansi, groupe);
    g->addWidget(radAuto);
    g->addWidget(radVariable);
    g->addWidget(radPersonnalisee);
    // The custom colour controls sit in a panel of their own so that AppliquePresentation can show
    // or hide the whole row with one call. The transmitted colour controls are grouped the same
    // way.
    pnlPersonnalisee_ = new QWidget(groupe);
    auto* perso = new QHBoxLayout(pnlPersonnalisee_);
    perso->addWidget(Libelle("Couleur personnalisée"_ansi, pnlPersonnalisee_));
    pstCouleur = PastilleCouleur("pstCouleur", perso, pnlPersonnalisee_, couleurSysteme);
    perso->addWidget(Libelle("Transparence (valeur de 0.1 à 1, 1=opaque) :"_ansi, pnlPersonnalisee_));
    cboTransparence = ListeFixe("cboTransparence", graphe::Transparences(), pnlPersonnalisee_);
    perso->addWidget(cboTransparence);
    g->addWidget(pnlPersonnalisee_);
    g->addWidget(radTransmise);
    pnlTransmise_ = new QWidget(groupe);
    auto* transmise = new QVBoxLayout(pnlTransmise_);
    auto* ligneTransmise = new QHBoxLayout;
    ligneTransmise->addWidget(Libelle("Colonne contenant la couleur transmise :"_ansi, pnlTransmise_));
    edtColonneTransmise = ChampNumero("edtColonneTransmise", pnlTransmise_);
    cboColonneTransmise = ListeFixe("cboColonneTransmise", {}, pnlTransmise_);
    ligneTransmise->addWidget(edtColonneTransmise);
    ligneTransmise->addWidget(cboColonneTransmise, 1);
    transmise->addLayout(ligneTransmise);
    transmise->addWidget(Libelle("La valeur est un code couleur hexa : exemple : #FF0000 = rouge"_ansi, pnlTransmise_));
    g->addWidget(pnlTransmise_);
    page->addWidget(groupe);

    auto* ligneType = new QHBoxLayout;
    lblTypeSpecifique_ = Libelle("Type de graphique spéficique pour cette série :"_ansi, this);
    cboTypeSpecifique = ListeFixe("cboTypeSpecifique", {"Auto", "Histogramme", "Courbe"}, this);
    lblGraphiqueAuto = new QLabel(this);
    lblGraphiqueAuto->setObjectName("lblGraphiqueAuto");
    ligneType->addWidget(lblTypeSpecifique_);
    ligneType->addWidget(cboTypeSpecifique);
    ligneType->addWidget(lblGraphiqueAuto, 1);
    page->addLayout(ligneType);
    cacFond = new QCheckBox(plat::VersQString("Couleur de fond sous la courbe"_ansi), this);
    cacFond->setObjectName("cacFond");
    page->addWidget(cacFond);
    btnOk = new QPushButton("OK", this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton("Annuler", this);
    btnAnnuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    // Opening.
    edtColonne->setText(plat::VersQString(colonne));
    const graphe::TCouleurSerie c = graphe::LitCouleurSerie(couleur, typeGraphe);
    // The order must follow the numeric values of ModeCouleur, since the mode is cast to an index
    // into this array. A change in the enum's order would check the wrong button without any
    // compile error. AppliquePresentation holds a second array bound by the same rule.
    QRadioButton* modes[] = {radAuto, radVariable, radPersonnalisee, radTransmise};
    modes[static_cast<int>(c.Mode)]->setChecked(true);
    edtColonneTransmise->setText(plat::VersQString(c.Colonne));
    pstCouleur->FixeCouleur(c.Couleur);
    // An opacity is selected only for a custom colour. In the other modes the list starts with no
    // selection (-1), and AppliquePresentation picks the first entry if the user later switches to
    // the custom mode.
    if (c.Mode == ModeCouleur::Personnalisee)
        SelectionneTexte(cboTransparence, c.Opacite);
    else
        cboTransparence->setCurrentIndex(-1);
    // Only these two chart types take a specific type. An empty stored value is shown as "Auto";
    // for another chart type, such as "Barre", the list has no selection.
    if (typeGraphe == "Courbe" || typeGraphe == "Histogramme")
        SelectionneTexte(cboTypeSpecifique, typeSpecifique.empty() ? std::string("Auto") : typeSpecifique);
    else
        cboTypeSpecifique->setCurrentIndex(-1);
    auto* choixColonne = new TChoixColonneGraphe(edtColonne, cboColonne, this);
    auto* choixTransmise = new TChoixColonneGraphe(edtColonneTransmise, cboColonneTransmise, this);
    std::vector<std::string> colonnes;
    // When the columns can't be obtained, both lists stay empty but the number fields keep their
    // loaded text, so the series can still be edited by typing a column number.
    if (graphe::ColonnesListe(StructureQRBCourante, surface, liste, colonnes)) {
        choixColonne->Remplit(colonnes);
        choixTransmise->Remplit(colonnes);
    }
    // Comes after the number fields have been loaded and the lists filled, as the selection links
    // one to the other.
    choixColonne->SelectionneDepuisChamp();
    choixTransmise->SelectionneDepuisChamp();
    cacFond->setChecked(fond);
    AppliquePresentation();
    pret_ = true;
    // `clicked` is emitted for user clicks and not for setChecked, so AppliquePresentation can
    // check a button itself without being called again from here.
    for (QRadioButton* b : modes)
        connect(b, &QRadioButton::clicked, this, [this] { AppliquePresentation(); });
    connect(cboTypeSpecifique, &QComboBox::currentIndexChanged, this, [this] {
        if (pret_)
            AppliquePresentation();
    });
}

// Personnalisee is the fallback: it is returned when its own button is checked and also when none
// is.
ModeCouleur TFenPtesSeries::Mode() const
{
    if (radAuto->isChecked())
        return ModeCouleur::Auto;
    if (radVariable->isChecked())
        return ModeCouleur::Variable;
    if (radTransmise->isChecked())
        return ModeCouleur::Transmise;
    return ModeCouleur::Personnalisee;
}

// Asks PresentationSerie what suits the current choices, then applies the answer. The answer
// includes a mode, which can replace the one the user had, so the checked button may change here.
void TFenPtesSeries::AppliquePresentation()
{
    const graphe::TPresentationSerie p = graphe::PresentationSerie(typeGraphe_, TexteChoisi(cboTypeSpecifique), Mode());
    QRadioButton* modes[] = {radAuto, radVariable, radPersonnalisee, radTransmise};
    for (int i = 0; i < 4; ++i)
        modes[i]->setEnabled(p.Actifs[static_cast<size_t>(i)]);
    modes[static_cast<int>(p.Mode)]->setChecked(true);
    radTransmise->setVisible(p.Transmise);
    pnlTransmise_->setVisible(p.Transmise);
    lblTypeSpecifique_->setVisible(p.TypeSpecifique);
    cboTypeSpecifique->setVisible(p.TypeSpecifique);
    lblGraphiqueAuto->setVisible(p.GraphiqueAuto);
    lblGraphiqueAuto->setText(plat::VersQString(std::string(textes::graphe::GraphiqueAuto) + typeGraphe_));
    cacFond->setVisible(p.Fond);
    // Read from the button after the setChecked above, not from the mode passed in, so the panel
    // matches the mode finally kept. An opacity already selected survives a switch to another mode
    // and back; only an empty selection is replaced by the first entry.
    const bool perso = radPersonnalisee->isChecked();
    pnlPersonnalisee_->setVisible(perso);
    if (perso && cboTransparence->currentIndex() < 0)
        cboTransparence->setCurrentIndex(0);
}

// Reads the controls whether or not they are visible: a hidden `cacFond`, for instance, gives back
// the state it was loaded with. The four parts of the colour are handed to EcritCouleurSerie
// whatever the mode, and the typed column numbers are taken as they are, since nothing here
// refuses the OK.
bool TFenPtesSeries::ValideOk()
{
    colonne_ = plat::DepuisQString(edtColonne->text());
    graphe::TCouleurSerie c;
    c.Mode = Mode();
    c.Colonne = plat::DepuisQString(edtColonneTransmise->text());
    c.Couleur = pstCouleur->Couleur();
    c.Opacite = TexteChoisi(cboTransparence);
    couleur_ = graphe::EcritCouleurSerie(c);
    typeSpecifique_ = TexteChoisi(cboTypeSpecifique);
    fond_ = cacFond->isChecked();
    return true;
}
