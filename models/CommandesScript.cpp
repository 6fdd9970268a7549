// The macro commands of the model-script engine.
#include <functional>

#include "base/AnalyseFichier.h"
#include "base/EsBinaire.h"
#include "base/Explode.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "models/ExecutionScript.h"
#include "models/MoteurScript.h"
#include "models/ObjetsModeles.h"
#include "models/TextesScripts.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "base/Chaines.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace tx = textes::scripts;

namespace detail {

namespace {

// The parts of a text split at ";" (every "," read as ";").
std::vector<std::string> Parties(const std::string& texte)
{
    // "a,b;c" gives the three parts a, b and c. The splitter fills the vector as it is
    // constructed.
    std::vector<std::string> parties;
    TExplodeToArray decoupe(RemplaceTout(texte, ",", ";"), ";", &parties);
    return parties;
}

// A table name as the description spells it (names are compared without regard to case; an
// alias after " AS " is kept); the text as it stands when the description has no such table.
std::string NomDecrit(const std::string& nom)
{
    const TTableBDD* table = GestionnaireBDD ? GestionnaireBDD->ChercheTable(nom) : nullptr;
    if (!table)
        return nom;
    // For a table described as "Clients", "clients AS c" becomes "Clients AS c". The alias is
    // recognised by an upper-case " AS " with its spaces.
    const size_t as = nom.find(" AS ");
    return table->Nom + (as == std::string::npos ? std::string() : nom.substr(as));
}

// Each ";"-separated table of a list as the description spells it.
std::string TablesDecrites(const std::string& tables)
{
    std::vector<std::string> parties;
    TExplodeToArray decoupe(tables, ";", &parties);
    std::string r;
    for (size_t i = 0; i < parties.size(); ++i)
        r += (i ? ";" : "") + NomDecrit(parties[i]);
    return r;
}

// The first part of the ","-separated candidates that, substituted, names a table of the
// description, spelt as the description spells it; empty when none does.
std::string PremiereTableConnue(const std::string& candidats, const TListeStrings& variables)
{
    std::vector<std::string> parties;
    TExplodeToArray decoupe(candidats, ",", &parties);
    // The split comes before the substitution, so a comma inside a variable's value does not cut a
    // candidate in two.
    for (const std::string& p : parties) {
        const std::string nom = SubstitueVariables(p, variables);
        if (const TTableBDD* table = GestionnaireBDD ? GestionnaireBDD->ChercheTable(nom) : nullptr)
            return table->Nom;
    }
    return {};
}

std::string NomSansExtension(const std::string& chemin)
{
    // The separators are turned to "\" first, so "ecrans/fiche.qrb" and "ecrans\fiche.qrb" both
    // give "fiche".
    return TAnalyseFichier(RemplaceTout(chemin, "/", "\\")).NomSansExtension;
}

// A whole decimal number of a text ("" and other texts: `defaut`).
int Entier(const std::string& texte, int defaut)
{
    return static_cast<int>(plat::LitEntierDefaut(texte, defaut));
}

} // namespace

Suite TExecutionScript::StoreAutoData()
{
    // As in the other commands, a step whose condition fails is passed over before its parameters
    // are checked: it changes no variable and cannot abandon the script.
    if (!Condition())
        return Suite::Continue;
    if (!Parametre("dlg-set-data"))
        return Abandonne(tx::StoreSansDonnee);
    const std::string valeur = Substitue("dlg-set-data");
    FixeVar(1, valeur);
    // In mode 3 the value is also applied to the zone being edited, on the parameter that
    // dlg-param-objet names; in the other modes it stays a variable.
    if (Appel.Mode == 3)
        if (const std::string* cible = Parametre("dlg-param-objet"))
            AppliqueParametreObjet(Appel.Zone, Appel.Cadre, *cible, valeur);
    return Suite::Continue;
}

Suite TExecutionScript::RenommeQRB()
{
    if (!Condition())
        return Suite::Continue;
    if (!Parametre("dlg-nom-qrb-courant"))
        return Abandonne(tx::RenommeSansCourant);
    if (!Parametre("dlg-nouveau-nom-qrb"))
        return Abandonne(tx::RenommeSansNouveau);
    const std::string courant = Substitue("dlg-nom-qrb-courant");
    const std::string nouveau = Substitue("dlg-nouveau-nom-qrb");
    // Checked after substitution, because a variable may bring in a path, and both names are
    // joined to the component folder below.
    for (const std::string* nom : {&courant, &nouveau})
        if (!EstNomSimpleSur(*nom))
            return Abandonne(AvecValeur(tx::NomHorsDossier, *nom));
    // Equal names need no move, yet the variables are still set so that later steps find the name.
    if (courant != nouveau) {
        TEsBinaire source(JoinChemin(Appel.RepComposant, courant));
        TEsBinaire cible(JoinChemin(Appel.RepComposant, nouveau));
        source.DeplaceVers(cible);
    }
    FixeVar(1, nouveau);
    // The second variable is optional. The script's current QRB follows the new name only when the
    // macro declares it.
    if (AVar(2)) {
        QRBCourant = FormeRelative(JoinChemin(Appel.RepComposant, nouveau));
        FixeVar(2, QRBCourant);
    }
    return Suite::Continue;
}

Suite TExecutionScript::CreationAutoTable()
{
    if (!Condition())
        return Suite::Continue;
    if (!Parametre("dlg-table"))
        return Abandonne(tx::TableSansNom);
    if (!Parametre("dlg-champs"))
        return Abandonne(tx::TableSansChamps);
    const std::string nom = MinusculesDossier(Substitue("dlg-table"));
    // Without a database description there is nowhere to create the table, and the script stops
    // without a message.
    if (!GestionnaireBDD)
        return Suite::Abandon;
    if (GestionnaireBDD->ChercheTable(nom))
        return Abandonne(AvecValeur(tx::TableExistante, nom));
    auto& table = GestionnaireBDD->Tables.emplace_back(std::make_unique<TTableBDD>(nom));
    std::vector<std::string> descripteurs;
    // "\," is a comma that belongs to a descriptor: "a,b\,c" splits into "a" and "b%virgule%c",
    // and the second is restored to "b,c". Variables are substituted after the split, so commas in
    // their values do not separate fields either.
    TExplodeToArray decoupe(RemplaceTout(*Parametre("dlg-champs"), "\\,", "%virgule%"), ",", &descripteurs);
    for (const std::string& d : descripteurs)
        table->AjouteChamp(SubstitueVariables(RemplaceTout(d, "%virgule%", ","), Variables));
    table->AssureChampsAudit(BaseModifiee);
    table->AssureChampsSynchro(BaseModifiee);
    // MonoTable hands this list to its dialog, which is how a later step learns of the tables
    // created here.
    TablesCreees.Ajoute(nom);
    BaseModifiee = true;
    FixeVar(1, nom);
    return Suite::Continue;
}

Suite TExecutionScript::CreationFichierQRB()
{
    if (!Condition())
        return Suite::Continue;
    // The starting path comes from the macro's first variable, or from the engine's output path
    // when the macro declares none.
    std::string chemin = AVar(1) ? ValeurVar(1) : Sortie ? *Sortie : std::string();
    if (Dialogues.NouveauFichierQRB(RepConfigDossier(), chemin) == ResultatEtape::Annule)
        return Suite::Abandon;
    // With variables, the macro receives the name without extension and the relative path. Without
    // them, the path becomes the script's output and current QRB, and the two fixed-name variables
    // carry the same pair of values to later steps.
    if (AVar(1)) {
        FixeVar(1, NomSansExtension(chemin));
        FixeVar(2, FormeRelative(chemin));
    } else if (Sortie) {
        *Sortie = chemin;
        QRBCourant = FormeRelative(chemin);
        FixeVariable("_NOM_FICHIER_QRB_SANS_EXTENSION_", NomSansExtension(chemin));
        FixeVariable("_NOM_FICHIER_QRB_AVEC_REPERTOIRE_", QRBCourant);
    }
    return Suite::Continue;
}

Suite TExecutionScript::MonoTable()
{
    if (!Condition())
        return Suite::Continue;
    std::string table = ValeurVar(1);
    bool nouvelle = AVar(2) && ValeurVar(2) == "1";
    // A value already held, such as one from an earlier pass through this step, takes precedence
    // over the proposed tables.
    if (table.empty())
        if (const std::string* proposee = Parametre("dlg-valeur-table-proposee"))
            table = PremiereTableConnue(*proposee, Variables);
    if (!table.empty())
        table = NomDecrit(table);
    // Stays at Suivant when no dialog is shown, so the step moves forward by itself.
    ResultatEtape r = ResultatEtape::Suivant;
    if (Parametre("dlg-liste-tables")) {
        const std::vector<std::string> offertes = Parties(Substitue("dlg-liste-tables"));
        // A single offered table is taken without asking. Several open the dialog restricted to
        // them, and an empty list shows nothing and keeps the table found so far.
        if (offertes.size() == 1) {
            table = NomDecrit(offertes.front());
        } else if (offertes.size() > 1) {
            TListeStrings liste;
            for (const std::string& t : offertes)
                liste.Ajoute(NomDecrit(t));
            r = Dialogues.ChoixUneTable(Presentation(), table, &liste, nouvelle, TablesCreees);
        }
    } else {
        // The null list tells the dialog that the script sets no restriction.
        r = Dialogues.ChoixUneTable(Presentation(), table, nullptr, nouvelle, TablesCreees);
    }
    if (r == ResultatEtape::Annule)
        return Suite::Abandon;
    FixeVar(1, table);
    FixeVar(2, nouvelle ? "1" : "0");
    return Apres(r);
}

Suite TExecutionScript::MultiTables()
{
    if (!Condition())
        return Suite::Continue;
    std::string tables = ValeurVar(1);
    std::string jointure = ValeurVar(2);
    bool genere = false;
    // The initial list is tried first; the numbered proposals below serve only if the result is
    // still empty.
    if (tables.empty() && Parametre("dlg-valeurs-tables-initiales"))
        tables = TablesDecrites(RemplaceTout(Substitue("dlg-valeurs-tables-initiales"), ",", ";"));
    if (tables.empty()) {
        // The numbering has to be continuous: with proposals 1, 2 and 4, the loop stops at 3 and
        // the fourth is not read. Each number adds at most one table, the first of its candidates
        // that the description knows.
        for (int n = 1;; ++n) {
            const std::string* candidats = Parametre("dlg-valeur-table-proposee" + std::to_string(n));
            if (!candidats)
                break;
            const std::string t = PremiereTableConnue(*candidats, Variables);
            if (!t.empty())
                tables += (tables.empty() ? "" : ";") + t;
        }
        // Set even when no proposal matched, since it marks the route taken and not its outcome.
        genere = true;
    }
    const ResultatEtape r = Dialogues.ChoixTables(Presentation(), tables, jointure, genere);
    if (r == ResultatEtape::Annule)
        return Suite::Abandon;
    FixeVar(1, tables);
    FixeVar(2, jointure);
    return Apres(r);
}

Suite TExecutionScript::StoreUserData()
{
    if (!Condition())
        return Suite::Continue;
    std::string valeur = ValeurVar(1);
    // The initial value serves only while the variable is empty, so going back to this step shows
    // the user's earlier answer.
    if (valeur.empty() && Parametre("dlg-val-initiale"))
        valeur = Substitue("dlg-val-initiale");
    const std::string typeImage = Parametre("dlg-type-image") ? *Parametre("dlg-type-image") : std::string();
    const std::string idValide = Parametre("dlg-id-valide") ? *Parametre("dlg-id-valide") : std::string();
    // The image is kept in a companion variable named after the first one: for a variable "LOGO"
    // it is "_LOGO". The macro must therefore declare at least one variable. The companion is read
    // and written for image type "1" alone.
    const std::string nomImage = "_" + noms_[0];
    std::string image = typeImage == "1" ? Variable(nomImage) : std::string();
    const ResultatEtape r = Dialogues.ParamVariable(Presentation(), valeur, image, idValide, typeImage);
    if (r == ResultatEtape::Annule)
        return Suite::Abandon;
    FixeVar(1, valeur);
    if (typeImage == "1")
        FixeVariable(nomImage, image);
    return Apres(r);
}

Suite TExecutionScript::AfficheMessage()
{
    if (!Condition())
        return Suite::Continue;
    if (!Parametre("dlg-message"))
        return Abandonne(tx::MessageSansTexte);
    // There is no variable to store, so the dialog's answer goes straight to Apres.
    return Apres(Dialogues.Message(Presentation(), Substitue("dlg-message")));
}

Suite TExecutionScript::ChoixCondition()
{
    if (!Condition())
        return Suite::Continue;
    TPresentationEtape p = Presentation();
    // Cleared whatever Presentation worked out, so a choice is not presented as the final step.
    p.Fin = false;
    // Both texts are named variables because the dialog receives their addresses. A null pointer
    // stands for a parameter the script does not give, which differs from an empty text.
    const std::string b1 = Substitue("dlg-bouton1"), b2 = Substitue("dlg-bouton2");
    std::string reponse;
    const ResultatEtape r = Dialogues.ChoixCondition(p, reponse, Parametre("dlg-bouton1") ? &b1 : nullptr,
                                                     Parametre("dlg-bouton2") ? &b2 : nullptr);
    if (r == ResultatEtape::Annule)
        return Suite::Abandon;
    FixeVar(1, reponse);
    return Apres(r);
}

Suite TExecutionScript::ChercheFichierQRB()
{
    if (!Condition())
        return Suite::Continue;
    // The variables supply the starting values and receive the answer, but only after the cancel
    // test, so cancelling leaves them untouched.
    std::string fichier = ValeurVar(1), table = ValeurVar(2);
    const ResultatEtape r = Dialogues.SelectionFichierQRB(Presentation(), fichier, table);
    if (r == ResultatEtape::Annule)
        return Suite::Abandon;
    FixeVar(1, fichier);
    FixeVar(2, TablesDecrites(table));   // an older file may spell its tables otherwise
    return Apres(r);
}

Suite TExecutionScript::AfficheFichierQRB()
{
    if (!Condition())
        return Suite::Continue;
    if (!Parametre("dlg-fichier-qrb"))
        return Abandonne(tx::AfficheSansFichier);
    const std::string nom = Substitue("dlg-fichier-qrb");
    // Tested on the substituted name, since a variable can make it empty or lead it out of the
    // folder.
    if (nom.empty() || !EstNomRelatifSur(nom))
        return Abandonne(AvecValeur(tx::NomHorsDossier, nom));
    // No dialog is opened here: the command just hands the full path to whoever supplied the
    // output pointer.
    if (Sortie)
        *Sortie = JoinChemin(RepConfigDossier(), RemplaceTout(nom, "/", "\\"));
    return Suite::Continue;
}

Suite TExecutionScript::ChampsBDD()
{
    if (!Condition())
        return Suite::Continue;
    if (!Parametre("dlg-tables"))
        return Abandonne(tx::ChampsSansTables);
    // Mode 2 works on a file the script must name; the other modes take the model of the call
    // instead, so the parameter is not required there.
    if (Appel.Mode == 2 && !Parametre("dlg-fichier-qrb"))
        return Abandonne(tx::ChampsSansFichier);
    TEtapeCreationChamps e;
    e.Tables = Substitue("dlg-tables");
    if (const std::string* type = Parametre("dlg-type-trt"))
        e.TypeTraitement = *type;
    e.FichierQRB = Appel.Mode == 2 ? Substitue("dlg-fichier-qrb") : Appel.Modele;
    e.NomCleLien = Substitue("dlg-nom-cle-lien");
    // Two variable names are needed: the first receives the lines of the zones, the second those
    // of the labels.
    e.NomZones = noms_[0];
    e.NomLibelles = noms_[1];
    // The chosen fields are kept under the first variable's name prefixed with "_", so that
    // returning to this step finds the earlier selection.
    e.ChampsChoisis = Variable("_" + noms_[0]);
    // Pairs each parameter with the coordinate it sets. One that is absent leaves the default of
    // the structure, while one that is not a number gives 0.
    const std::pair<const char*, int*> positions[] = {{"dlg-pos-champs-x", &e.PosChampsX},
                                                      {"dlg-pos-champs-y", &e.PosChampsY},
                                                      {"dlg-pos-libelles-x", &e.PosLibellesX},
                                                      {"dlg-pos-libelles-y", &e.PosLibellesY}};
    for (const auto& [cle, position] : positions)
        if (Parametre(cle))
            *position = Entier(Substitue(cle), 0);
    // The dialog works directly on the engine's own record of created fields and on its modified
    // flag. What it writes there does not go through the cancel test below, unlike the variables.
    e.ChampsCrees = &ChampsCrees;
    e.BaseModifiee = &BaseModifiee;
    const ResultatEtape r = Dialogues.CreationChamps(Presentation(), e);
    if (r == ResultatEtape::Annule)
        return Suite::Abandon;
    FixeVariable("_" + noms_[0], e.ChampsChoisis);
    FixeVar(1, e.LignesZones);
    FixeVar(2, e.LignesLibelles);
    return Apres(r);
}

Suite TExecutionScript::ChampsSpecifiques()
{
    if (!Condition())
        return Suite::Continue;
    if (!Parametre("dlg-tables"))
        return Abandonne(tx::SpecifiquesSansTables);
    if (!Parametre("dlg-intitule1"))
        return Abandonne(tx::SpecifiquesSansIntitule);
    std::vector<std::string> intitules, valeurs;
    // Captions and values are filled in step, so index k-1 in both lists belongs to variable k.
    for (int k = 1; k <= 10; ++k) {
        intitules.push_back(Substitue("dlg-intitule" + std::to_string(k)));
        valeurs.push_back(ValeurVar(k));
    }
    const ResultatEtape r = Dialogues.AssocieChamps(Presentation(), intitules, valeurs, Substitue("dlg-tables"));
    if (r == ResultatEtape::Annule)
        return Suite::Abandon;
    // The size is tested as well because the dialog receives the list by reference and may return
    // it shorter than ten.
    for (int k = 1; k <= 10 && k <= static_cast<int>(valeurs.size()); ++k)
        FixeVar(k, valeurs[static_cast<size_t>(k - 1)]);
    return Apres(r);
}

// Common frame of the commands that create something for the zone being edited. It checks the mode
// and the condition, prepares the presentation, runs `etape` and stores the name it yields; the
// callers supply just the dialog to open.
Suite TExecutionScript::EtapeObjet(const std::function<ResultatEtape(const TPresentationEtape&, std::string&)>& etape)
{
    // The mode is tested before the condition, so a command used outside mode 3 is reported even
    // if its condition would have skipped it. The script then goes on.
    if (Appel.Mode != 3) {
        plat::Messages().Information(tx::Titre, tx::CommandeObjetInvalide);
        return Suite::Continue;
    }
    if (!Condition())
        return Suite::Continue;
    TPresentationEtape p = Presentation();
    // These steps offer no way back, which is why the result below is a plain Continue instead of
    // a call to Apres.
    p.SansPrecedent = true;
    std::string valeur;
    if (etape(p, valeur) == ResultatEtape::Annule)
        return Suite::Abandon;
    FixeVar(1, valeur);
    return Suite::Continue;
}

Suite TExecutionScript::CreeAide()
{
    const std::string tables = Substitue("dlg-tables"), jointure = Substitue("dlg-jointure");
    const bool avecTables = Parametre("dlg-tables") != nullptr;
    // A join is passed on only together with tables; given alone it is ignored. Null pointers tell
    // the dialog which of the two are missing.
    const bool avecJointure = avecTables && Parametre("dlg-jointure");
    // Capturing by reference works because EtapeObjet calls the function before it returns, while
    // the local texts still exist.
    return EtapeObjet([&](const TPresentationEtape& p, std::string& nom) {
        return Dialogues.CreeAide(p, Appel.BlocEcran, avecTables ? &tables : nullptr, avecJointure ? &jointure : nullptr,
                                  nom);
    });
}

Suite TExecutionScript::CreeCombo()
{
    const std::string table = Substitue("dlg-table");
    // Presence is recorded apart from the text, so the dialog gets null for a missing parameter
    // and not an empty table name.
    const bool avecTable = Parametre("dlg-table") != nullptr;
    return EtapeObjet([&](const TPresentationEtape& p, std::string& nom) {
        return Dialogues.CreeCombo(p, Appel.BlocEcran, avecTable ? &table : nullptr, nom);
    });
}

Suite TExecutionScript::CreeLien()
{
    return EtapeObjet([&](const TPresentationEtape& p, std::string& tache) {
        return Dialogues.CreeLien(p, Appel.BlocEcran, tache);
    });
}

Suite TExecutionScript::ChoixIdentifiant()
{
    if (!Condition())
        return Suite::Continue;
    // Here the condition comes first, unlike in EtapeObjet: a step that is skipped shows no
    // message about the mode. The comma expression shows the message and then yields Continue.
    if (Appel.Mode != 3)
        return plat::Messages().Information(tx::Titre, tx::CommandeObjetInvalide), Suite::Continue;
    // -1 stands for a type that is missing or is not a number.
    const int type = Entier(Substitue("dlg-type-identifiant"), -1);
    std::string id;
    // True for every kind of step except the multi-line form. The screen block is dereferenced
    // without a test, so a call in mode 3 has to provide one.
    const bool pasMultiLignes = Appel.BlocEcran->DonneTypeTraitement() != TRAITEMENT_FORMULAIRE_MULTI_LIGNES;
    TPresentationEtape p = Presentation();
    p.SansPrecedent = true;
    if (Dialogues.ChoixIdentifiant(p, Appel.BlocEcran, Appel.Zone, type, pasMultiLignes, id) == ResultatEtape::Annule)
        return Suite::Abandon;
    FixeVar(1, id);
    return Suite::Continue;
}

} // namespace detail
