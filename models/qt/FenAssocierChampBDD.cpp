/*
 * Lets the user match each captioned parameter with a database field, one drop-down list per row.
 * The constructor reads the fields of the given tables once and offers the same sorted names in
 * each used row, preselecting the current value. ValideOk checks the used rows, then writes the
 * choices into the caller's vector, held by reference; the captions are copied.
 */
#include "models/qt/FenAssocierChampBDD.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "models/CorpsModele.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"

using namespace plat::litteraux;

namespace {

constexpr std::string_view ParametreObligatoire = "Paramètre obligatoire : %s"_ansi;

} // namespace

TFenAssocierChampBDD::TFenAssocierChampBDD(QWidget* proprietaire, std::vector<std::string>& valeurs,
                                           const std::vector<std::string>& intitules, const std::string& tables,
                                           const std::string& infos)
    : TFenAssistantEtape(proprietaire), valeurs_(valeurs), intitules_(intitules)
{
    setWindowTitle(QStringLiteral("Associer les champs"));
    auto* formulaire = new QFormLayout;
    Contenu()->addLayout(formulaire);
    TListeTabStrings champs;
    // Without a database manager the lists stay empty, and ValideOk then refuses as soon as one
    // row is used.
    if (GestionnaireBDD)
        GestionnaireBDD->ListeChampsDetailles(champs, tables, false);
    for (int k = 0; k < NombreParametres; ++k) {
        lblIntitule[k] = new QLabel(QStringLiteral("Intitulé %1").arg(k + 1), this);
        lblIntitule[k]->setObjectName(QStringLiteral("lblIntitule%1").arg(k + 1));
        cboValeur[k] = new QComboBox(this);
        cboValeur[k]->setObjectName(QStringLiteral("cboValeur%1").arg(k + 1));
        cboValeur[k]->setMaxVisibleItems(25);
        formulaire->addRow(lblIntitule[k], cboValeur[k]);
        // Unused rows are created too but stay hidden, so index k means the same parameter in both
        // control arrays, intitules_ and valeurs_.
        lblIntitule[k]->hide();
        cboValeur[k]->hide();
        if (!Utilise(k))
            continue;
        // A sorted drop-down list of the full names.
        QStringList noms;
        for (int i = 0; i < champs.DonneNombre(); ++i)
            if (const std::string* nom = champs.DonneCellule(i, 0))
                noms << plat::VersQString(*nom);
        noms.sort(Qt::CaseInsensitive);
        cboValeur[k]->addItems(noms);
        lblIntitule[k]->setText(plat::VersQString(intitules_[k]));
        lblIntitule[k]->show();
        cboValeur[k]->show();
        const std::string actuelle = k < static_cast<int>(valeurs_.size()) ? valeurs_[k] : std::string();
        // Replaces the first item that Qt selects by itself after addItems. MatchFixedString
        // ignores case, so "client.nom" finds "CLIENT.NOM"; an unknown or empty value gives -1,
        // and the user must choose.
        cboValeur[k]->setCurrentIndex(cboValeur[k]->findText(plat::VersQString(actuelle), Qt::MatchFixedString));
    }
    blocInfos->setVisible(!infos.empty());
    if (!infos.empty())
        AfficheInfos(infos);
}

bool TFenAssocierChampBDD::ValideOk()
{
    // A full pass before the first write: a missing choice in a late row leaves the whole vector
    // unchanged.
    for (int k = 0; k < NombreParametres; ++k)
        if (Utilise(k) && cboValeur[k]->currentIndex() < 0) {
            plat::Messages().Information("", AvecValeur(ParametreObligatoire, intitules_[k]));
            return false;
        }
    // Grows the vector but does not shrink it: 3 values become 10, while 12 stay 12. Added slots
    // of unused rows remain empty.
    valeurs_.resize(std::max<size_t>(valeurs_.size(), NombreParametres));
    for (int k = 0; k < NombreParametres; ++k)
        if (Utilise(k))
            valeurs_[k] = plat::DepuisQString(cboValeur[k]->currentText());
    return true;
}
