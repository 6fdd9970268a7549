/*
 * Builds a dialog around two drop-down lists whose positions stand for AUTO, OUI and NON. The
 * constructor selects the items that match the caller's two strings and keeps the pointers;
 * ValideOk copies the selected positions back through them. Both strings must therefore outlive
 * the dialog.
 */
#include "tasks/qt/FenEnchainementParamAvances.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "tasks/Enchainement.h"
#include "tasks/Textes.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::taches;

// Item i of each list stores Valeurs[i].
constexpr std::string_view Valeurs[] = {"AUTO", "OUI", "NON"};

// `elements` must follow the order of Valeurs, since only the position links a label to its stored
// text: "NON" selects item 2.
QComboBox* Liste(QWidget* parent, const char* nom, std::initializer_list<std::string_view> elements,
                 const std::string& valeur)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    for (std::string_view e : elements)
        c->addItem(plat::VersQString(e));
    int indice = -1;
    for (int i = 0; i < 3; ++i)
        if (valeur == Valeurs[i])
            indice = i;
    // Qt selects the first item added to an empty list, so -1 has to be set explicitly to show
    // that the text matched none of the values.
    c->setCurrentIndex(indice);
    return c;
}

QWidget* Texte(QWidget* parent, std::string_view texte)
{
    auto* l = new QLabel(plat::VersQString(texte), parent);
    l->setWordWrap(true);
    return l;
}

// With nothing selected the caller's text is left alone, so a value unknown to Valeurs survives
// OK.
void Lit(const QComboBox* c, std::string* valeur)
{
    if (c->currentIndex() >= 0)
        *valeur = Valeurs[c->currentIndex()];
}
} // namespace

TFenEnchainementParamAvances::TFenEnchainementParamAvances(QWidget* proprietaire, std::string* sauvegarde,
                                                           std::string* rechargement, std::string_view ancienneCle)
    : TDialogueBase(proprietaire), sauvegarde_(sauvegarde), rechargement_(rechargement)
{
    setWindowTitle(plat::VersQString(tx::TitreReglagesAvances));
    resize(640, 520);
    cboSauvegarde = Liste(this, "cboSauvegarde", {tx::DetectionAutomatique, tx::ForcerSauvegarde, tx::PasDeSauvegarde},
                          *sauvegarde);
    cboRechargementFiche = Liste(this, "cboRechargementFiche",
                                 {tx::DetectionAutomatique, tx::ForcerRechargement, tx::PasDeRechargement}, *rechargement);
    // Disabling the list does not clear its selection: ValideOk still reads it and writes back the
    // value it was opened with.
    cboSauvegarde->setEnabled(!EstCleSauvegardeAuto(ancienneCle));
    btnOK = BoutonTache(this, tx::Ok, "btnOK");
    btnAnnuler = BoutonTache(this, tx::Annuler, "btnAnnuler");
    auto* d = new QVBoxLayout(this);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* w : {Texte(this, tx::LibelleSauvegarde), static_cast<QWidget*>(cboSauvegarde),
                       Texte(this, tx::PrincipeDetection), Texte(this, tx::AideSauvegarde1),
                       Texte(this, tx::AideSauvegarde2), Texte(this, tx::AideSauvegarde3),
                       Texte(this, tx::LibelleRechargement), static_cast<QWidget*>(cboRechargementFiche),
                       Texte(this, tx::PrincipeDetection), Texte(this, tx::AideRechargement)})
        d->addWidget(w);
    d->addStretch();
    d->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenEnchainementParamAvances::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenEnchainementParamAvances::reject);
}

bool TFenEnchainementParamAvances::ValideOk()
{
    Lit(cboSauvegarde, sauvegarde_);
    Lit(cboRechargementFiche, rechargement_);
    return true;
}
