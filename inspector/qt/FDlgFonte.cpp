/*
 * Edits a font description held as text: name, size, style, underline and, if asked for, colour.
 * The constructor fills the lists and parses the text into a structure that sets the controls; OK
 * collects the controls into the same structure and writes it back as text. Lists and values are
 * matched by position, so the entries used to fill a list must be the same, in the same order,
 * when its selection is read. One check box enables or disables the whole set.
 */
#include "inspector/qt/FDlgFonte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "inspector/DlgFonte.h"
#include "inspector/TextesEditeurs.h"
#include "inspector/qt/DialogueCouleurSysteme.h"
#include "platform/qt/QtPlatform.h"

TFenDlgFonte* FenDlgFonte = nullptr;

namespace {

// Entries of the style list, in the order of StylePolice.
std::vector<std::string> EntreesStyles()
{
    namespace Tx = textes::editeurs;
    // The position in this list is cast to and from StylePolice, so inserting or reordering an
    // entry without changing the enumeration would select the wrong style.
    return {std::string(Tx::StyleStandard), std::string(Tx::StyleItalique), std::string(Tx::StyleGras),
            std::string(Tx::StyleGrasItalique)};
}

void Remplit(QComboBox* liste, const std::vector<std::string>& entrees)
{
    for (const std::string& e : entrees)
        liste->addItem(plat::VersQString(e));
}

} // namespace

// Delegates with the program's own font list; the other constructor takes the names from its
// caller.
TFenDlgFonte::TFenDlgFonte(QWidget* proprietaire, std::string* police, bool avecCouleur,
                           TDialogueCouleurSysteme& couleurSysteme)
    : TFenDlgFonte(proprietaire, police, avecCouleur, couleurSysteme, ListePolicesProgramme())
{
}

TFenDlgFonte::TFenDlgFonte(QWidget* proprietaire, std::string* police, bool avecCouleur,
                           TDialogueCouleurSysteme& couleurSysteme, std::vector<std::string> noms)
    : plat::TDialogueBase(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), police_(police),
      avecCouleur_(avecCouleur), noms_(std::move(noms)), couleurSysteme_(couleurSysteme)
{
    namespace Tx = textes::editeurs;
    setWindowTitle(plat::VersQString(Tx::TitrePolice));
    setFixedSize(380, 241);
    // Must come before the list is filled: Selectionne and Selection translate between list
    // positions and noms_, so the order of noms_ may not change afterwards.
    TriePolices(noms_);

    cacPoliceActive = new QCheckBox(plat::VersQString(Tx::PoliceActive));
    cacPoliceActive->setObjectName("cacPoliceActive");
    cboNomPolice = new QComboBox;
    cboNomPolice->setObjectName("cboNomPolice");
    cboNomPolice->setMaxVisibleItems(20);
    cboTaille = new QComboBox;
    cboTaille->setObjectName("cboTaille");
    cboStyle = new QComboBox;
    cboStyle->setObjectName("cboStyle");
    cacSouligne = new QCheckBox(plat::VersQString(Tx::Souligne));
    cacSouligne->setObjectName("cacSouligne");
    btnCouleurTexte = new QPushButton(plat::VersQString(Tx::BoutonCouleurTexte));
    btnCouleurTexte->setObjectName("btnCouleurTexte");
    affCouleurTexte = new TPastilleCouleur;
    affCouleurTexte->setObjectName("affCouleurTexte");
    affCouleurTexte->setFixedSize(40, 22);
    btnOk = new QPushButton(plat::VersQString(Tx::Ok));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(plat::VersQString(Tx::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);

    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(plat::VersQString(Tx::LibelleNom)), 0, 0);
    grille->addWidget(cboNomPolice, 0, 1, 1, 2);
    grille->addWidget(new QLabel(plat::VersQString(Tx::LibelleTaille)), 1, 0);
    grille->addWidget(cboTaille, 1, 1);
    grille->addWidget(new QLabel(plat::VersQString(Tx::LibelleStyle)), 2, 0);
    grille->addWidget(cboStyle, 2, 1);
    grille->addWidget(cacSouligne, 2, 2);
    auto* couleur = new QHBoxLayout;
    couleur->addWidget(btnCouleurTexte);
    couleur->addWidget(affCouleurTexte);
    couleur->addStretch();
    grille->addLayout(couleur, 3, 1, 1, 2);
    grille->setColumnStretch(1, 1);
    auto* bas = plat::LigneBoutons({btnOk, btnAnnuler});
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(cacPoliceActive);
    principal->addLayout(grille);
    principal->addStretch();
    principal->addLayout(bas);

    connect(btnOk, &QPushButton::clicked, this, &TFenDlgFonte::btnOkClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCouleurTexte, &QPushButton::clicked, this, &TFenDlgFonte::btnCouleurTexteClick);
    // setChecked does not emit clicked, hence the direct call to the handler at the end of the
    // constructor.
    connect(cacPoliceActive, &QCheckBox::clicked, this, &TFenDlgFonte::cacPoliceActiveClick);

    plat::TChargementDialogue chargement(*this);
    Remplit(cboNomPolice, noms_);
    Remplit(cboTaille, TaillesPolice());
    Remplit(cboStyle, EntreesStyles());
    // A null pointer is read as an empty text. The font names are passed along so that the parse
    // can take the available fonts into account.
    const TPoliceTexte p = LitTextePolice(police_ ? *police_ : std::string(), avecCouleur_, noms_);
    cacPoliceActive->setChecked(p.active);
    Selectionne(cboNomPolice, noms_, p.nom);
    Selectionne(cboTaille, TaillesPolice(), p.taille);
    // The enumeration value serves as the list index, so the italic style, second in the list, is
    // index 1.
    cboStyle->setCurrentIndex(static_cast<int>(p.style));
    cacSouligne->setChecked(p.souligne);
    affCouleurTexte->FixeCouleur(p.couleur);
    // The colour controls are only hidden: they still hold the parsed colour, and btnOkClick reads
    // it whatever the mode.
    if (!avecCouleur_) {
        btnCouleurTexte->hide();
        affCouleurTexte->hide();
    }
    cacPoliceActiveClick();
}

// Selects an entry by exact text. With the entries "8", "10" and "12", "10" gives index 1, while
// "11" or an empty text gives -1, which leaves the list without a selection.
void TFenDlgFonte::Selectionne(QComboBox* liste, const std::vector<std::string>& entrees, const std::string& entree)
{
    auto it = entree.empty() ? entrees.end() : std::find(entrees.begin(), entrees.end(), entree);
    liste->setCurrentIndex(it == entrees.end() ? -1 : static_cast<int>(it - entrees.begin()));
}

// The reverse of Selectionne: no selection, or an index beyond the entries, gives an empty text,
// so a value that was not found on loading comes back empty.
std::string TFenDlgFonte::Selection(const QComboBox* liste, const std::vector<std::string>& entrees)
{
    const int i = liste->currentIndex();
    return i < 0 || i >= static_cast<int>(entrees.size()) ? std::string() : entrees[static_cast<size_t>(i)];
}

void TFenDlgFonte::showEvent(QShowEvent* e)
{
    plat::TDialogueBase::showEvent(e);
    FormShow();
}

// Applies the state of the check box again each time the dialog is shown.
void TFenDlgFonte::FormShow()
{
    cacPoliceActiveClick();
}

void TFenDlgFonte::cacPoliceActiveClick()
{
    const bool active = cacPoliceActive->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{cboNomPolice, cboTaille, cboStyle, affCouleurTexte, cacSouligne,
                                                      btnCouleurTexte})
        w->setEnabled(active);
}

void TFenDlgFonte::btnCouleurTexteClick()
{
    // The swatch's colour is the starting point offered to the system dialog, and it stays when no
    // colour comes back.
    if (auto c = couleurSysteme_.Choisit(this, affCouleurTexte->Couleur()))
        affCouleurTexte->FixeCouleur(*c);
}

void TFenDlgFonte::btnOkClick()
{
    TPoliceTexte p;
    p.active = cacPoliceActive->isChecked();
    p.nom = Selection(cboNomPolice, noms_);
    p.taille = Selection(cboTaille, TaillesPolice());
    // A list without a selection has index -1, which is raised to 0 and so becomes the standard
    // style instead of an invalid enumeration value.
    p.style = static_cast<StylePolice>(std::max(0, cboStyle->currentIndex()));
    p.souligne = cacSouligne->isChecked();
    p.couleur = affCouleurTexte->Couleur();
    // The values are collected even when the font is inactive; p.active goes along with them to
    // EcritTextePolice. A null pointer skips the write, and the dialog is still accepted.
    if (police_)
        *police_ = EcritTextePolice(p, avecCouleur_);
    accept();
}
