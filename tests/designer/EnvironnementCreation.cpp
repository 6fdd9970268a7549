/*
 * Builds the state the creation tests start from, in an order that counts: the zone models enter
 * the registry first, because a control factory is then registered for each type found there, and
 * the document's forms are listed before being tied to the two windows. The database is made
 * global in between and released by the destructor. The helpers then work on those windows, making
 * a zone, selecting it, entering a container or reading back identifiers.
 */
#include "tests/designer/EnvironnementCreation.h"

#include "zones/AdvControle.h"
#include "zones/ZoneTypeHTMLCadre.h"

namespace creation {

TAdvControle* FabriqueConteneur(TTableauZoneType& zone, TSurfaceConception* proprietaire, int g, int h, int l, int ht)
{
    // The cast holds because the constructor registers this factory for ZONE_CADRE alone. l and ht
    // size the content, not the outer frame.
    auto& cadre = static_cast<TZoneTypeHTMLCadre&>(zone);
    auto* c = new ControleConteneur(cadre.DonneSurfaceReference() ? cadre.DonneSurfaceReference() : proprietaire,
                                    &zone);
    c->gauche = g;
    c->haut = h;
    c->AffecteTailleContenu(l, ht);
    return c;
}

std::string EcranDeuxFormulaires(int typeTraitement)
{
    return "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(typeTraitement) +
           "\n    [/tpl_config]\n    [tpl_contexte]\n        [tpl_template]\n            [tpl_formulaire]\n"
           "            [/tpl_formulaire]\n        [/tpl_template]\n        [tpl_classeur_onglets]\n"
           "            [tpl_onglet:Adresse]\n                [tpl_config]\n                    Texte|FR=Adresse\n"
           "                [/tpl_config]\n                [tpl_formulaire]\n                [/tpl_formulaire]\n"
           "            [/tpl_onglet]\n        [/tpl_classeur_onglets]\n    [/tpl_contexte]\n[/tpl_traitement]\n";
}

Environnement::Environnement()
{
    InscritModelesZones(registre);
    for (const TTypeZoneInscrit& t : registre.DonneTypes())
        registre.InscritControle(t.Code, t.Code == ZONE_CADRE ? &FabriqueConteneur : FabriqueControle);
    auto table = std::make_unique<TTableBDD>("CLIENT");
    table->Champs.push_back(std::make_unique<TChampBDD>(table.get()));
    table->Champs.back()->Nom = "CLIENT.VILLE";
    table->Champs.back()->Taille = "20";
    bdd.Tables.push_back(std::move(table));
    GestionnaireBDD = &bdd;
    doc = Document(EcranDeuxFormulaires());
    Traitement()->RecenseFormulaires(formulaires);
    for (size_t i = 0; i < 2; ++i) {
        Fenetre& f = i == 0 ? principal : onglet;
        TStructFenetreIntegree* d = f.DonneStructure();
        d->Formulaire = formulaires.at(i);
        d->Traitement = Traitement();
        // Must agree with the default type that EcranDeuxFormulaires writes into the document,
        // since it is set here by hand.
        d->TypeTraitement = 2;
        formulaires[i]->Fenetre = &f;
        formulaires[i]->Surface = d;
    }
}

Environnement::~Environnement()
{
    GestionnaireBDD = nullptr;
}

TTableauZoneType* Environnement::Cree(Fenetre& f, std::uint16_t code, int x, int y)
{
    return f.CreeZone(code, x, y, false);
}

void Environnement::Selectionne(Fenetre& f, TTableauZoneType* z)
{
    const TAdvControle* c = z->Controle;
    f.Selectionne(z, c->DonneGauche(), c->DonneHaut(), c->DonneLargeurTotale(), c->DonneHauteurTotale());
}

Fenetre& Environnement::Interne(TTableauZoneType* conteneur)
{
    // Valid only for a container made through FabriqueConteneur, as the control is cast without a
    // check.
    return *static_cast<ControleConteneur*>(conteneur->Controle)->interne;
}

std::vector<std::string> Environnement::Ids(TSurfaceConception& s)
{
    std::vector<std::string> ids;
    // Empty slots are skipped, so a position in ids can differ from the zone's index in the list.
    for (const TTableauZoneType* z : s.DonneStructure()->DonneListeZones())
        if (z)
            ids.push_back(z->Id);
    return ids;
}

} // namespace creation
