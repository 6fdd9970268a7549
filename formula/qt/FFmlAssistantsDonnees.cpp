#include "formula/qt/FFmlAssistantsDonnees.h"

#include <QComboBox>
#include <vector>

#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/AssistantsDonnees.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"

namespace {

// Fills a list of the window (its model keeps it sorted) and chooses the first item.
void Remplit(TFenFmlAssistantTable& fenetre, std::string_view nom, const std::vector<std::string>& elements)
{
    auto* liste = static_cast<QComboBox*>(fenetre.Controle(nom));
    if (!liste)
        return;
    QStringList textes;
    for (const std::string& e : elements)
        textes << plat::VersQString(e);
    liste->clear();
    liste->addItems(textes);
    liste->model()->sort(0);
    liste->setCurrentIndex(liste->count() ? 0 : -1);
}

std::vector<std::string> PremieresCellules(const TListeTabStrings* zones)
{
    std::vector<std::string> cellules;
    if (zones)
        for (int i = 0; i < zones->DonneNombre(); ++i)
            if (const std::string* c = zones->DonneCellule(i, 0))
                cellules.push_back(*c);
    return cellules;
}

} // namespace

TFenFmlZoneModifieeOk::TFenFmlZoneModifieeOk(QWidget* proprietaire, std::string* retour)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#ZoneModifieeOk["))
{
    Remplit(*this, "cboZoneATester", ZonesModifiables(StructureQRBCourante, GestionnaireBDD));
}

TFenFmlNbFichiersDansRepertoire::TFenFmlNbFichiersDansRepertoire(QWidget* proprietaire,
                                                                 const TListeTabStrings* zonesEcran, std::string* retour)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#NbFichiersDansRepertoire["), zonesEcran)
{
    Remplit(*this, "cboObjetListe", ZonesListesFichiers(StructureQRBCourante));
}

TFenFmlAffFiltreAdditionnel::TFenFmlAffFiltreAdditionnel(QWidget* proprietaire, std::string* retour)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#FiltreEnCours["))
{
    Remplit(*this, "cboTraitements", ListesStandard(StructureQRBCourante));
}

TFenFmlComptageCube::TFenFmlComptageCube(QWidget* proprietaire, std::string* retour, const TListeTabStrings* zonesBDD)
    : TFenFmlAssistantTable(proprietaire, retour, ModeleComptageCube())
{
    std::vector<std::string> colonnes{std::string()};
    for (std::string& c : PremieresCellules(zonesBDD))
        colonnes.push_back(std::move(c));
    Remplit(*this, "cboColonneACompter", colonnes);
}

TFenFmlTotalCube::TFenFmlTotalCube(QWidget* proprietaire, std::string* retour, const TListeTabStrings* zonesEcran)
    : TFenFmlAssistantTable(proprietaire, retour, ModeleTotalCube())
{
    Remplit(*this, "cboColonneATotaliser", PremieresCellules(zonesEcran));
}
