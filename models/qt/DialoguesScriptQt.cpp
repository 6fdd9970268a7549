#include "models/qt/DialoguesScriptQt.h"

#include <QLabel>
#include <QPushButton>

#include "base/ListeStrings.h"
#include "database/qt/FAssistantRequete.h"
#include "database/qt/FChoixTables.h"
#include "database/qt/FChoixUneTable.h"
#include "database/qt/OutilsRequetes.h"
#include "inspector/qt/FAssistantID.h"
#include "models/CorpsModele.h"
#include "models/qt/FenAssistantChoixCondition.h"
#include "models/qt/FenAssistantCreationFichierQRB.h"
#include "models/qt/FenAssistantMessage.h"
#include "models/qt/FenAssistantParamVariable.h"
#include "models/qt/FenAssistantSelectionFichierQRB.h"
#include "models/qt/FenChoixAssistantObjet.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "zones/TableauZoneType.h"

using namespace plat::litteraux;

namespace {

constexpr std::string_view EtapeNonDisponible = "Étape <%s> non disponible dans cette version : elle est passée"_ansi;

ResultatEtape Resultat(int r)
{
    if (r == plat::TDialogueBase::ResultatOk)
        return ResultatEtape::Suivant;
    if (r == plat::TDialogueBase::ResultatAbandon)
        return ResultatEtape::Precedent;
    return ResultatEtape::Annule;
}

// Caption, "Fin" and "Précédent" of a database chooser in its wizard form.
template <class Dialogue>
void PresenteChoix(Dialogue& d, const TPresentationEtape& p)
{
    if (!p.Titre.empty())
        d.setWindowTitle(plat::VersQString(p.Titre));
    if (d.btnSuivant && p.Fin)
        d.btnSuivant->setText(QStringLiteral("Fin"));
    if (d.btnPrecedent)
        d.btnPrecedent->setVisible(!p.SansPrecedent);
    d.AfficheInfos(&p.Infos);
}

} // namespace

ResultatEtape TDialoguesScriptQt::EtapeAbsente(const TPresentationEtape& p, std::string_view etape)
{
    TFenAssistantMessage d(Proprietaire(), AvecValeur(EtapeNonDisponible, etape));
    d.Presente(p);
    d.AfficheInfos(AvecValeur(EtapeNonDisponible, etape));
    return Resultat(d.exec());
}

ResultatEtape TDialoguesScriptQt::NouveauFichierQRB(const std::string& repBase, std::string& chemin)
{
    TFenAssistantCreationFichierQRB d(Proprietaire(), repBase, "*.qrb", chemin);
    return Resultat(d.exec());
}

ResultatEtape TDialoguesScriptQt::ChoixUneTable(const TPresentationEtape& p, std::string& table,
                                                const TListeStrings* offertes, bool& nouvelle, TListeStrings& creees)
{
    TFenChoixUneTable d(Proprietaire(), &table, offertes, true, &nouvelle, &creees);
    if (offertes && d.btnNouvelleTable)
        d.btnNouvelleTable->hide();
    PresenteChoix(d, p);
    return Resultat(d.exec());
}

ResultatEtape TDialoguesScriptQt::ChoixTables(const TPresentationEtape& p, std::string& tables, std::string& jointure,
                                              bool genereJointure)
{
    TFenChoixTables d(Proprietaire(), &tables, &jointure, true);
    if (genereJointure)
        d.GenereJointure();
    PresenteChoix(d, p);
    return Resultat(d.exec());
}

ResultatEtape TDialoguesScriptQt::ParamVariable(const TPresentationEtape& p, std::string& valeur, std::string& image,
                                                const std::string& idValide, const std::string& typeImage)
{
    TFenAssistantParamVariable d(Proprietaire(), valeur, &p.Infos, &idValide, &typeImage, image);
    d.Presente(p);
    return Resultat(d.exec());
}

ResultatEtape TDialoguesScriptQt::Message(const TPresentationEtape& p, const std::string& texte)
{
    TFenAssistantMessage d(Proprietaire(), texte);
    d.Presente(p);
    d.AfficheInfos(texte);
    return Resultat(d.exec());
}

ResultatEtape TDialoguesScriptQt::ChoixCondition(const TPresentationEtape& p, std::string& reponse,
                                                 const std::string* bouton1, const std::string* bouton2)
{
    TFenAssistantChoixCondition d(Proprietaire(), reponse);
    d.Presente(p);
    if (bouton1)
        d.btnOui->setText(plat::VersQString(*bouton1));
    if (bouton2)
        d.btnNon->setText(plat::VersQString(*bouton2));
    return Resultat(d.exec());
}

ResultatEtape TDialoguesScriptQt::SelectionFichierQRB(const TPresentationEtape& p, std::string& fichier,
                                                      std::string& table)
{
    TFenAssistantSelectionFichierQRB d(Proprietaire(), fichier, &p.Infos, table);
    d.Presente(p);
    return Resultat(d.exec());
}

ResultatEtape TDialoguesScriptQt::CreationChamps(const TPresentationEtape& p, TEtapeCreationChamps&)
{
    return EtapeAbsente(p, "CHAMPS_BDD");
}

ResultatEtape TDialoguesScriptQt::AssocieChamps(const TPresentationEtape& p, const std::vector<std::string>& intitules,
                                                std::vector<std::string>& valeurs, const std::string&)
{
    // One value step per caption given, until the tables' field chooser exists.
    for (size_t k = 0; k < intitules.size() && k < valeurs.size(); ++k) {
        if (intitules[k].empty())
            continue;
        TPresentationEtape etape = p;
        etape.Infos = intitules[k];
        std::string image;
        const ResultatEtape r = ParamVariable(etape, valeurs[k], image, "1", "");
        if (r != ResultatEtape::Suivant)
            return r;
    }
    return ResultatEtape::Suivant;
}

ResultatEtape TDialoguesScriptQt::CreeAide(const TPresentationEtape& p, TtplBlocQRB*, const std::string*,
                                           const std::string*, std::string&)
{
    return EtapeAbsente(p, "CREE_AIDE");
}

ResultatEtape TDialoguesScriptQt::CreeCombo(const TPresentationEtape& p, TtplBlocQRB*, const std::string*, std::string&)
{
    return EtapeAbsente(p, "CREE_COMBO");
}

ResultatEtape TDialoguesScriptQt::CreeLien(const TPresentationEtape& p, TtplBlocQRB*, std::string&)
{
    return EtapeAbsente(p, "CREE_LIEN");
}

ResultatEtape TDialoguesScriptQt::ChoixIdentifiant(const TPresentationEtape& p, TtplBlocQRB* ecran,
                                                   TTableauZoneType* zone, int typeIdentifiant, bool pasMultiLignes,
                                                   std::string& id)
{
    // The zone-identifier wizard for the new zone, with its private virtual field (outside
    // multi-line forms).
    std::string requete, typeVirtuel;
    TListeStrings valeurs;
    if (zone) {
        requete = zone->RequeteVirtuellePrivee;
        typeVirtuel = zone->TypeRequeteVirtuellePrivee;
        if (zone->ValeurVirtuellePrivee)
            valeurs.Copie(*zone->ValeurVirtuellePrivee);
    }
    id.clear();
    TFenAssistantID d(Proprietaire(), ecran, &id, zone ? zone->CodeType : 0, false, false, pasMultiLignes, &requete,
                      &typeVirtuel, &valeurs, typeIdentifiant);
    if (!p.Titre.empty())
        d.setWindowTitle(plat::VersQString(p.Titre));
    d.btnOK->setText(p.Fin ? QStringLiteral("Fin") : QStringLiteral("Suivant"));
    if (d.exec() != plat::TDialogueBase::ResultatOk)
        return ResultatEtape::Annule;
    if (zone && pasMultiLignes) {
        zone->RequeteVirtuellePrivee = requete;
        zone->TypeRequeteVirtuellePrivee = typeVirtuel;
        if (!zone->ValeurVirtuellePrivee)
            zone->ValeurVirtuellePrivee = std::make_unique<TListeStrings>();
        zone->ValeurVirtuellePrivee->Copie(valeurs);
    }
    return ResultatEtape::Suivant;
}

void TDialoguesScriptQt::CreationBoutonAppelant(const std::string&, const std::string&, const std::string&,
                                                const std::string& titre)
{
    TPresentationEtape p;
    p.Titre = titre;
    p.SansPrecedent = true;
    EtapeAbsente(p, "CREATION_BOUTON_APPELANT");
}

bool TDialoguesScriptQt::Requete(TtplBlocQRB* traitement, const std::string& tables, const std::string& titre,
                                 const std::string& infos)
{
    // The query wizard as a model step, over the step's own query block.
    std::string reponse;
    TFenAssistantRequete d(Proprietaire(), &reponse, traitement, tables, nullptr, true, true, false);
    if (!titre.empty())
        d.setWindowTitle(plat::VersQString(titre));
    if (!infos.empty())
        d.blocInfos->setText(plat::VersQString(infos));
    return outils_bdd::Execute(d, FenAssistantRequete);
}

void TDialoguesScriptQt::Notice(const std::string& texte, const std::string& titre)
{
    TFenAssistantMessage d(Proprietaire(), texte);
    if (!titre.empty())
        d.setWindowTitle(plat::VersQString(titre));
    d.btnPrecedent->hide();
    d.btnOK->hide();
    d.btnAnnuler->setText(QStringLiteral("Ok"));
    d.exec();
}

bool TDialoguesScriptQt::InitCles(bool, const TListeTabStrings&, TListeStrings&, const TListeStrings&,
                                  const std::string& titre, const std::string&)
{
    TPresentationEtape p;
    p.Titre = titre;
    p.SansPrecedent = true;
    EtapeAbsente(p, "INIT_CLE_CREATION");
    return false;
}

ResultatEtape TDialoguesScriptQt::ChoixAssistantObjet(std::string& nom, const std::vector<std::string>& noms)
{
    TFenChoixAssistantObjet d(Proprietaire(), nom, noms);
    return Resultat(d.exec());
}
