/*
 * Builds a dialog of editable drop-downs, one for the label and one per series, and hands the
 * texts back to the caller on OK. The constructor fills the lists from the zones and shows the
 * caller's current values; ValideOk reads the combos and overwrites those values. The dialog keeps
 * references to the caller's vector and string, so both must outlive it.
 */
#include "inspector/qt/FZoneEcranManuelle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "inspector/TextesGraphe.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"

using namespace plat::litteraux;

namespace {

// An editable list of an empty entry and every zone identifier, showing `texte`.
QComboBox* ListeZones(const TListeTabStrings& zones, const std::string& texte, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->addItem(QString());
    for (int i = 0; i < zones.DonneNombre(); ++i)
        if (const std::string* id = zones.DonneCellule(i, 0))
            c->addItem(plat::VersQString(*id));
    // Set after the items are added, because the first item put into an empty combo becomes
    // current and would replace the text. A text that matches no zone is shown as it is.
    c->setEditText(plat::VersQString(texte));
    return c;
}

} // namespace

TFenZoneEcranManuelle::TFenZoneEcranManuelle(QWidget* proprietaire, const TListeTabStrings& zones,
                                             const std::vector<std::string>& series,
                                             std::vector<std::string>& valeurs, std::string& etiquette)
    : TDialogueBase(proprietaire), valeurs_(valeurs), etiquette_(etiquette)
{
    setObjectName("TFenZoneEcranManuelle");
    setWindowTitle(plat::VersQString(textes::graphe::TitreZonesManuelles));
    auto* page = new QVBoxLayout(this);
    auto* grille = new QGridLayout;
    grille->setColumnMinimumWidth(0, 100);
    grille->setColumnMinimumWidth(1, 250);
    grille->addWidget(new QLabel(plat::VersQString("Libellé :"_ansi), this), 0, 0);
    cboLibelle = ListeZones(zones, etiquette, this);
    cboLibelle->setObjectName("cboLibelle");
    cboLibelle->setToolTip(plat::VersQString("Valeur fixe / zone de saisie"_ansi));
    grille->addWidget(cboLibelle, 0, 1);
    for (size_t i = 0; i < series.size(); ++i) {
        // Row 0 holds the label, so series 0 goes to row 1.
        const int ligne = static_cast<int>(i) + 1;
        grille->addWidget(new QLabel(plat::VersQString(series[i]), this), ligne, 0);
        // A series without a value starts empty: with 3 series and 2 values, the third combo shows
        // no text.
        QComboBox* c = ListeZones(zones, i < valeurs.size() ? valeurs[i] : std::string(), this);
        c->setObjectName(QString("Serie%1").arg(i));
        grille->addWidget(c, ligne, 1);
        Series.push_back(c);
    }
    page->addLayout(grille);
    btnOk = new QPushButton("OK", this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton("Annuler", this);
    btnAnnuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFenZoneEcranManuelle::ValideOk()
{
    etiquette_ = plat::DepuisQString(cboLibelle->currentText());
    // Rebuilt from the combos, so the vector ends with one entry per series, in their order,
    // whatever its size was before.
    valeurs_.clear();
    for (const QComboBox* c : Series)
        valeurs_.push_back(plat::DepuisQString(c->currentText()));
    return true;
}
