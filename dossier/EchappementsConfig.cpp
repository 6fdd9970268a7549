// Whether a typed text survives its record: written by the record's own writer, read back by its
// own reader, on a small record made for the purpose.
#include "dossier/EchappementsConfig.h"

#include <memory>
#include <string>

#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamSiteWeb.h"

namespace {

// A table "t" with one field "t.c", as its own first fields and labels will be given.
std::unique_ptr<TTableBDD> TableEssai()
{
    auto table = std::make_unique<TTableBDD>("t");
    table->Champs.push_back(std::make_unique<TChampBDD>(table.get()));
    table->Champs.back()->Nom = "t.c";
    return table;
}

// The table's Table line read back by a description of its own; null when no table came back
// with its one field.
const TTableBDD* Relue(TGestionnaireBDD& bdd, const TTableBDD& table)
{
    bdd.AjouteTableDepuisLigne(table.DonneLigne(""));
    if (bdd.Tables.size() != 1 || bdd.Tables[0]->Champs.size() != 1)
        return nullptr;
    return bdd.Tables[0].get();
}

// The text as the label "FR" of the field and of the table, each followed by the label "EN"
// `autre`.
bool LibelleRelu(std::string_view texte, std::string_view autre)
{
    const auto table = TableEssai();
    for (TListeTextes* textes : {&table->Champs[0]->Textes, &table->Textes}) {
        textes->push_back(std::make_unique<TBDDTexteEnClair>(std::string_view("FR"), texte));
        textes->push_back(std::make_unique<TBDDTexteEnClair>(std::string_view("EN"), autre));
    }
    TGestionnaireBDD bdd("");
    const TTableBDD* lue = Relue(bdd, *table);
    const auto premier = [texte](const TListeTextes& t) { return !t.empty() && t[0] && t[0]->Texte == texte; };
    return lue && premier(lue->Champs[0]->Textes) && premier(lue->Textes);
}

// The text as the query of a virtual field and as the currency symbol of a numeric one, each
// followed by the descriptor's next option and a label `autre`.
bool OptionRelue(std::string_view texte, std::string_view autre)
{
    for (const bool virtuel : {true, false}) {
        const auto table = TableEssai();
        TChampBDD& c = *table->Champs[0];
        if (virtuel) {
            c.Type = "V";
            c.Requete = texte;
            c.TypeVirtuel = 2;
        } else {
            c.Type = "N";
            c.TypeNum = 2;
            c.SymboleMonetaire = texte;
            c.SymboleDevant = true;
        }
        c.Textes.push_back(std::make_unique<TBDDTexteEnClair>(std::string_view("FR"), autre));
        TGestionnaireBDD bdd("");
        const TTableBDD* lue = Relue(bdd, *table);
        if (!lue)
            return false;
        const TChampBDD& l = *lue->Champs[0];
        if (l.Requete != c.Requete || l.TypeVirtuel != c.TypeVirtuel || l.SymboleMonetaire != c.SymboleMonetaire ||
            l.SymboleDevant != c.SymboleDevant || l.Textes.size() != 1 || l.Textes[0]->Texte != autre)
            return false;
    }
    return true;
}

// The text as every text of a table's notification item (then followed by the next text and by
// the flags), the table's label `autre`.
bool NotificationRelue(std::string_view texte, std::string_view autre)
{
    const auto table = TableEssai();
    table->Textes.push_back(std::make_unique<TBDDTexteEnClair>(std::string_view("FR"), autre));
    auto n = std::make_unique<TParamNotificationBDD>();
    for (std::string* t : {&n->UtilisateurEmetteur, &n->UtilisateursDestinataires, &n->FiltreFixe,
                           &n->MessageNotification, &n->MessageSms, &n->NomQRB, &n->TitreNotification,
                           &n->DateHeureDeclenchement})
        *t = texte;
    table->Notification = std::move(n);
    TGestionnaireBDD bdd("");
    const TTableBDD* lue = Relue(bdd, *table);
    return lue && lue->Notification && *lue->Notification == *table->Notification;
}

// The text as a value of a site line, followed by the next value, `autre` being the name.
bool ValeurSiteRelue(std::string_view texte, std::string_view autre)
{
    TParamSiteWeb site;
    site.NomCle = autre;
    site.LoginBDD = texte;
    site.UrlSite = texte;
    TGestionnaireBDD bdd("");
    const TParamSiteWeb* lu = bdd.AjouteSiteDepuisLigne(TGestionnaireBDD::DonneLigneSite(site));
    return lu && lu->LoginBDD == texte && lu->UrlSite == texte && lu->NomCle == autre;
}

} // namespace

bool TexteRelu(std::string_view texte, PlaceTexteConfig place)
{
    if (texte.empty())
        return true;
    // Without and with a "%" elsewhere in the record: a Table line without one is read where its
    // escapes stand, one with one through the tokens.
    for (const std::string_view autre : {"x", "%"}) {
        bool relu = false;
        switch (place) {
        case PlaceTexteConfig::Libelle: relu = LibelleRelu(texte, autre); break;
        case PlaceTexteConfig::OptionChamp: relu = OptionRelue(texte, autre); break;
        case PlaceTexteConfig::Notification: relu = NotificationRelue(texte, autre); break;
        case PlaceTexteConfig::Site: relu = ValeurSiteRelue(texte, autre); break;
        }
        if (!relu)
            return false;
    }
    return true;
}
