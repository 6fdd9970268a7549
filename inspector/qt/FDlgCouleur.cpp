/*
 * Edits a colour held as text, where an empty text means no specific colour. The constructor
 * parses the text into a swatch and a check box, the colour button changes the swatch through the
 * system dialog, and OK turns both back into text in the same notation. A text that cannot be
 * parsed is remembered at construction and reported by exec, which then returns without showing
 * the dialog.
 */
#include "inspector/qt/FDlgCouleur.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "inspector/DlgCouleur.h"
#include "inspector/TextesEditeurs.h"
#include "inspector/qt/DialogueCouleurSysteme.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"

TFenDlgCouleur* FenDlgCouleur = nullptr;

TFenDlgCouleur::TFenDlgCouleur(QWidget* proprietaire, std::string* couleur, bool notationHTML,
                               TDialogueCouleurSysteme& couleurSysteme)
    : plat::TDialogueBase(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), couleur_(couleur),
      notationHTML_(notationHTML), couleurSysteme_(couleurSysteme)
{
    namespace Tx = textes::editeurs;
    setWindowTitle(plat::VersQString(Tx::TitreCouleur));
    setFixedSize(340, 166);
    cacCouleurActive = new QCheckBox(plat::VersQString(Tx::CouleurActive));
    cacCouleurActive->setObjectName("cacCouleurActive");
    affCouleurFond = new TPastilleCouleur;
    affCouleurFond->setObjectName("affCouleurFond");
    affCouleurFond->setFixedSize(60, 40);
    btnCouleurFond = new QPushButton(plat::VersQString(Tx::BoutonCouleur));
    btnCouleurFond->setObjectName("btnCouleurFond");
    btnOk = new QPushButton(plat::VersQString(Tx::Ok));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(plat::VersQString(Tx::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);

    auto* couleurLigne = new QHBoxLayout;
    couleurLigne->addWidget(affCouleurFond);
    couleurLigne->addWidget(btnCouleurFond);
    couleurLigne->addStretch();
    auto* bas = plat::LigneBoutons({btnOk, btnAnnuler});
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(cacCouleurActive);
    principal->addLayout(couleurLigne);
    principal->addStretch();
    principal->addLayout(bas);

    connect(btnOk, &QPushButton::clicked, this, &TFenDlgCouleur::btnOkClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCouleurFond, &QPushButton::clicked, this, &TFenDlgCouleur::btnCouleurFondClick);
    // The clicked signal fires for user clicks but not for setChecked, which is why the
    // constructor calls the handler itself after setting the box.
    connect(cacCouleurActive, &QCheckBox::clicked, this, &TFenDlgCouleur::cacCouleurActiveClick);

    plat::TChargementDialogue chargement(*this);
    const std::string texte = couleur_ ? *couleur_ : std::string();
    // An empty result means an unreadable text. The swatch then gets colour 0 just to hold a
    // value, and chargee_ makes exec refuse.
    const std::optional<std::int32_t> c = LitTexteCouleur(texte, notationHTML_);
    chargee_ = c.has_value();
    // The box follows the presence of a text, not the success of the parse.
    cacCouleurActive->setChecked(!texte.empty());
    affCouleurFond->FixeCouleur(c.value_or(0));
    cacCouleurActiveClick();
}

int TFenDlgCouleur::exec()
{
    // The constructor cannot refuse to open, so the failure is handled here. setResult keeps
    // result() in agreement with the returned value, and the caller's text is not touched.
    if (!chargee_) {
        namespace Tx = textes::editeurs;
        const std::string texte = couleur_ ? *couleur_ : std::string();
        plat::Messages().Erreur(Tx::TitreCouleur, plat::Complete(Tx::CouleurInvalide, {texte}));
        setResult(ResultatAnnule);
        return ResultatAnnule;
    }
    return plat::TDialogueBase::exec();
}

void TFenDlgCouleur::showEvent(QShowEvent* e)
{
    plat::TDialogueBase::showEvent(e);
    FormShow();
}

// Brings the enabled state back in line with the check box at each show.
void TFenDlgCouleur::FormShow()
{
    cacCouleurActiveClick();
}

void TFenDlgCouleur::cacCouleurActiveClick()
{
    const bool active = cacCouleurActive->isChecked();
    affCouleurFond->setEnabled(active);
    btnCouleurFond->setEnabled(active);
}

void TFenDlgCouleur::btnCouleurFondClick()
{
    // No colour returned by the system dialog leaves the swatch as it is.
    if (auto c = couleurSysteme_.Choisit(this, affCouleurFond->Couleur()))
        affCouleurFond->FixeCouleur(*c);
}

void TFenDlgCouleur::btnOkClick()
{
    // Unchecking the box writes the empty text even though the swatch still holds a colour;
    // checking it again before OK brings that colour back. A null pointer skips the write but
    // still closes the dialog with acceptance.
    if (couleur_)
        *couleur_ = cacCouleurActive->isChecked() ? EcritTexteCouleur(affCouleurFond->Couleur(), notationHTML_)
                                                  : std::string();
    accept();
}
