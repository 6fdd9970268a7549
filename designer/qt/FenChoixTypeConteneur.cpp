/*
 * Offers a list of container kinds that depends on the panel kind, and gives back the numeric code
 * of the selected row. The list rows, codes_ and descriptions_ are filled together and share one
 * index, which both the description label and DonneCode use.
 */
#include "designer/qt/FenChoixTypeConteneur.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/TextesCreation.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/TypesTraitement.h"

namespace tx = textes::creation;

TFenChoixTypeConteneur::TFenChoixTypeConteneur(QWidget* proprietaire, int typeTraitement)
    : plat::TDialogueBase(proprietaire)
{
    setWindowTitle(plat::VersQString(tx::TitreChoixConteneur));
    lstTypes = new QListWidget;
    lstTypes->setObjectName("lstTypes");
    // Adds to all three lists at once, which keeps them aligned when a kind is left out: 1011 is
    // row 2 for TRAITEMENT_FORMULAIRE_STANDARD but row 1 for TRAITEMENT_FORMULAIRE_MULTI_LIGNES.
    // Descriptions are kept as views, so their texts must outlive the dialog.
    const auto ajoute = [&](std::string_view texte, std::uint16_t code, std::string_view description) {
        lstTypes->addItem(plat::VersQString(texte));
        codes_.push_back(code);
        descriptions_.push_back(description);
    };
    ajoute(tx::ConteneurBase, 1006, tx::InfosConteneurBase);
    if (typeTraitement != TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
        ajoute(tx::ConteneurListes, 1019, tx::InfosConteneurListes);
    ajoute(tx::ConteneurApplications, 1011, tx::InfosConteneurApplications);
    if (typeTraitement != TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
        ajoute(tx::ConteneurUrl, 1021, tx::InfosConteneurUrl);
    if (typeTraitement == TRAITEMENT_FORMULAIRE_STANDARD || typeTraitement == TRAITEMENT_FORMULAIRE_FIXE)
        ajoute(tx::ListeSQL, 1022, tx::InfosListeSQL);
    lblInfos = new QLabel;
    lblInfos->setObjectName("lblInfos");
    lblInfos->setWordWrap(true);
    connect(lstTypes, &QListWidget::currentRowChanged, this, [this](int i) {
        if (i >= 0 && i < static_cast<int>(descriptions_.size()))
            lblInfos->setText(plat::VersQString(descriptions_[static_cast<size_t>(i)]));
    });
    // Done after the connection above, so that this first selection also fills lblInfos.
    lstTypes->setCurrentRow(0);
    btnSuivant = new QPushButton(plat::VersQString(tx::Suivant));
    btnSuivant->setObjectName("btnSuivant");
    btnSuivant->setDefault(true);
    // The widgets were created without a parent; this layout gives them the dialog as parent, and
    // so as owner.
    auto* l = new QVBoxLayout(this);
    l->addWidget(lstTypes);
    l->addWidget(lblInfos);
    l->addLayout(plat::LigneBoutons({btnSuivant}));
    connect(btnSuivant, &QPushButton::clicked, this, &TFenChoixTypeConteneur::accept);
    connect(lstTypes, &QListWidget::itemDoubleClicked, this, &TFenChoixTypeConteneur::accept);
}

std::uint16_t TFenChoixTypeConteneur::DonneCode() const
{
    const int i = lstTypes->currentRow();
    // The fallback needs a non-empty codes_, which holds because the constructor adds 1006
    // unconditionally.
    return i >= 0 && i < static_cast<int>(codes_.size()) ? codes_[static_cast<size_t>(i)] : codes_.front();
}
