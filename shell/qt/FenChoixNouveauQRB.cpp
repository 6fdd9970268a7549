/*
 * Builds two dialogs that show one list each and hand the choice back through a reference received
 * at construction. ConstruitListe gives both the same controls and wiring, then each constructor
 * fills its own list and selects the first row. ValideOk writes the result, so the caller's
 * variable is untouched until then. The two find their result differently: the kind by row number,
 * the model by displayed name.
 */
#include "shell/qt/FenChoixNouveauQRB.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/QtPlatform.h"
#include "shell/CommandesFichiers.h"
#include "shell/TextesFichiers.h"

namespace tx = textes::fichiers;

namespace {

// The list and the OK / Cancel row; a double click on an entry acts as OK.
QListWidget* ConstruitListe(plat::TDialogueBase& dialogue, QPushButton*& ok, QPushButton*& annuler)
{
    auto* liste = new QListWidget(&dialogue);
    liste->setObjectName(QStringLiteral("lstChoixTraitements"));
    ok = new QPushButton(plat::VersQString(tx::Ok), &dialogue);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    annuler = new QPushButton(plat::VersQString(tx::Annuler), &dialogue);
    annuler->setObjectName(QStringLiteral("btnAnnuler"));
    // Constructing the layout on the dialog installs it there, and a widget holds only one layout,
    // so this helper runs once per dialog.
    auto* disposition = new QVBoxLayout(&dialogue);
    disposition->addWidget(liste, 1);
    disposition->addLayout(plat::LigneBoutons({ok, annuler}));
    QObject::connect(ok, &QPushButton::clicked, &dialogue, &QDialog::accept);
    QObject::connect(annuler, &QPushButton::clicked, &dialogue, &QDialog::reject);
    QObject::connect(liste, &QListWidget::itemDoubleClicked, &dialogue, &QDialog::accept);
    return liste;
}

} // namespace

TFenChoixNouveauQRB::TFenChoixNouveauQRB(QWidget* proprietaire, int& code)
    : plat::TDialogueBase(proprietaire), code_(code)
{
    setWindowTitle(plat::VersQString(tx::TitreNouveauTraitement));
    lstChoixTraitements = ConstruitListe(*this, btnOK, btnAnnuler);
    // The list stays unsorted: row n must remain entry n of GenresNouveauQRB, because ValideOk
    // uses the row as an index.
    for (const shell::TGenreNouveauQRB& g : shell::GenresNouveauQRB())
        lstChoixTraitements->addItem(plat::VersQString(g.libelle));
    lstChoixTraitements->setCurrentRow(0);
}

bool TFenChoixNouveauQRB::ValideOk()
{
    const int ligne = lstChoixTraitements->currentRow();
    const auto genres = shell::GenresNouveauQRB();
    // A current row may be unselected, so both are tested. With row 2 current and selected, the
    // result is genres[2].code.
    if (ligne >= 0 && static_cast<size_t>(ligne) < genres.size() && lstChoixTraitements->currentItem()->isSelected())
        code_ = genres[static_cast<size_t>(ligne)].code;
    return true;
}

TFenChoixTypeTrtCentral::TFenChoixTypeTrtCentral(QWidget* proprietaire, std::string& chemin,
                                                 std::vector<std::string> modeles)
    : plat::TDialogueBase(proprietaire), chemin_(chemin), modeles_(std::move(modeles))
{
    setWindowTitle(plat::VersQString(tx::TitreChoixModele));
    lstChoixTraitements = ConstruitListe(*this, btnOK, btnAnnuler);
    std::sort(modeles_.begin(), modeles_.end());
    // The widget orders rows by displayed text while modeles_ is ordered by path, so a row number
    // is no index into modeles_.
    lstChoixTraitements->setSortingEnabled(true);
    for (const std::string& m : modeles_)
        lstChoixTraitements->addItem(plat::VersQString(shell::NomAfficheModele(m)));
    lstChoixTraitements->setCurrentRow(0);
}

bool TFenChoixTypeTrtCentral::ValideOk()
{
    const QListWidgetItem* choisi = lstChoixTraitements->currentItem();
    if (!choisi || !choisi->isSelected())
        return true;
    const std::string nom = plat::DepuisQString(choisi->text());
    for (const std::string& m : modeles_)
        if (shell::NomAfficheModele(m) == nom) {
            // Several paths can share one display name; stopping at the first match makes the
            // lowest path in byte order win.
            chemin_ = m;
            break;
        }
    return true;
}
