/*
 * Offers the given task keys in a drop-down list under the complete formula and returns the one
 * chosen. The constructor sorts a copy of the keys and selects the first, so OK without any other
 * action returns the first key in sorted order. The caller's string is written in ValideOk and
 * must outlive the dialog.
 */
#include "tasks/qt/FenChoixTacheDansCondition.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/CodePage.h"
#include "platform/qt/QtPlatform.h"
#include "tasks/Textes.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::taches;
}

TFenChoixTacheDansCondition::TFenChoixTacheDansCondition(QWidget* proprietaire, const std::vector<std::string>& cles,
                                                         std::string* cle, std::string_view formule)
    : TDialogueBase(proprietaire), cle_(cle)
{
    setWindowTitle(plat::VersQString(tx::TitreChoixTacheCondition));
    resize(460, 200);
    lblFormuleComplete = new QLabel(plat::VersQString(formule), this);
    lblFormuleComplete->setObjectName("lblFormuleComplete");
    lblFormuleComplete->setWordWrap(true);
    cboListeTaches = new QComboBox(this);
    cboListeTaches->setObjectName("cboListeTaches");
    btnOK = BoutonTache(this, tx::Ok, "btnOK");
    btnAnnuler = BoutonTache(this, tx::Annuler, "btnAnnuler");
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(new QLabel(plat::VersQString(tx::FormuleComplete), this));
    disposition->addWidget(lblFormuleComplete);
    disposition->addWidget(new QLabel(plat::VersQString(tx::TachesDetectees), this));
    disposition->addWidget(cboListeTaches);
    disposition->addStretch();
    disposition->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenChoixTacheDansCondition::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenChoixTacheDansCondition::reject);

    std::vector<std::string> tries = cles;
    // Keys that differ only in case compare equal, and the stable sort keeps them in the order
    // given: "b", "B", "a" becomes "a", "b", "B".
    std::stable_sort(tries.begin(), tries.end(), [](const std::string& a, const std::string& b) {
        return plat::MajusculesAnsi(a) < plat::MajusculesAnsi(b);
    });
    for (const std::string& c : tries)
        cboListeTaches->addItem(plat::VersQString(c));
    // With no keys there is no current item, and ValideOk then writes an empty string.
    cboListeTaches->setCurrentIndex(tries.empty() ? -1 : 0);
}

bool TFenChoixTacheDansCondition::ValideOk()
{
    *cle_ = plat::DepuisQString(cboListeTaches->currentText());
    return true;
}
