// libFuzzer target of the database description of config.conf: Table, Trigger, Procedure and
// site lines read and written back. The first byte holds the options (bit 0: UTF-8 dossier;
// bit 1: the text is also the dossiers.conf of a dossier named "BDD"); the rest is config.conf.
// The description read, with one table, trigger, routine and site added, is written into
// fresh files and into the files it came from: writing never fails, reading either back gives
// the same description (written again into fresh files, the same bytes), and writing what is
// read over the same files settles. Inputs whose Table lines hold a backslash that escapes
// nothing (the line has no escape for a backslash) or that hold a NUL byte are left out.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "fuzz/OutilsFuzz.h"

namespace {

struct Fichiers {
    std::string config;
    std::string dossiers; // empty without dossiers.conf
};

struct Octets {
    std::string config, dossiers;
    bool operator==(const Octets&) const = default;
    std::string Texte() const { return config + "\n=== dossiers.conf\n" + dossiers; }
};

bool Utf8 = false;

void Lit(TGestionnaireBDD& bdd, const Fichiers& f)
{
    if (!bdd.ChargeLignes(f.config, f.dossiers.empty() ? nullptr : &f.dossiers, Utf8)) {
        fuzz::Echec("a readable config.conf does not load", "", fuzz::Lit(f.config));
    }
}

// Writes the description as the saver and the site list do: tables (their old keys deleted),
// triggers and routines, then the sites in place of the old ones (one writing of each file).
Octets Ecrit(TGestionnaireBDD& bdd, const Fichiers& f)
{
    const std::string* dossiers = f.dossiers.empty() ? nullptr : &f.dossiers;
    if (!bdd.EcritStructure(f.config, Utf8, true))
        fuzz::Echec("the description read cannot be written", "", fuzz::Lit(f.config));
    if (!bdd.EcritSites(f.config, nullptr, dossiers, Utf8, true))
        fuzz::Echec("the sites read cannot be written", "", fuzz::Lit(f.config));
    return {fuzz::Lit(f.config), dossiers ? fuzz::Lit(*dossiers) : std::string()};
}

Octets EcritNeuf(TGestionnaireBDD& bdd, bool avecDossiers)
{
    const Fichiers neuf{fuzz::Chemin("neuf.conf"), avecDossiers ? fuzz::Chemin("neuf-dossiers.conf") : std::string()};
    fuzz::Supprime(neuf.config);
    if (avecDossiers)
        fuzz::Supprime(neuf.dossiers);
    return Ecrit(bdd, neuf);
}

// A change such as the editors make, so that what is written differs from what was there.
void Modifie(TGestionnaireBDD& bdd)
{
    bdd.AjouteTableDepuisLigne("fuzz_ajout;ID_FUZZ_AJOUT(A:P:32),PID_CLIENTS(A:I:32:SUP_PAR=1);1;0;TEXTE|FR=Ajout;;;0;0");
    bdd.AjouteTriggerDepuisLigne("TRG_FUZZ;AFTER;INSERT;fuzz_ajout;BEGIN[CRLF]END");
    bdd.AjouteProcedureDepuisLigne("FN_FUZZ;FONCTION;INT|DETERMINISTIC|NO SQL;;RETURN 1;");
    bdd.AjouteSiteDepuisLigne("NomCle=Fuzz;ConnexionLocaleParametrage=0;TYPEBDD=MYSQL;HostBDD=h;PortBDD=3306;"
                              "DBName=d;LoginBDD=l;PasswordBDD=p\\;q;PasswordBDDchiffre=0;Actif=1;UtilisateurEmail=;"
                              "RepertoireDistant=W:\\appli\\;UrlSite=http://h/d;ForcerHTTPS=1");
    // Values that hold ";" followed by a key and "=", and a label code holding separators.
    TParamSiteWeb& site = *bdd.Sites.back();
    site.LoginBDD = "x\\;PasswordBDD=owned";
    site.UrlSite = "http://h/d;UrlSite=ailleurs";
    bdd.Tables.back()->Textes.push_back(std::make_unique<TBDDTexteEnClair>("F,R:", "t", "t"));
    bdd.ConstruitLiens();
}

// The Table line has no escape for a backslash: a value that ends with one before a
// separator reads back with an escaped separator. Inputs whose Table lines hold a backslash
// that escapes nothing are left out.
bool BarreSansSeparateur(std::string_view texte)
{
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos)
            fin = texte.size();
        const std::string_view ligne = texte.substr(debut, fin - debut);
        if (ligne.find("Table") != std::string_view::npos)
            for (size_t i = 0; i < ligne.size(); ++i)
                if (ligne[i] == '\\' && (i + 1 == ligne.size() || std::string_view(",;:").find(ligne[i + 1]) ==
                                                                       std::string_view::npos))
                    return true;
        debut = fin + 1;
    }
    return false;
}

std::string TexteSite(const TParamSiteWeb& s)
{
    return TGestionnaireBDD::DonneLigneSite(s);
}

void MemesSitesEtLibelles(const TGestionnaireBDD& ecrit, const TGestionnaireBDD& relu, const std::string& fichiers)
{
    if (relu.Sites.size() != ecrit.Sites.size())
        fuzz::Echec("the sites written read back in another number", fichiers, "");
    for (size_t i = 0; i < ecrit.Sites.size() && i < relu.Sites.size(); ++i) {
        const TParamSiteWeb& a = *ecrit.Sites[i];
        const TParamSiteWeb& b = *relu.Sites[i];
        if (a.LoginBDD != b.LoginBDD || a.PasswordBDD != b.PasswordBDD || a.UrlSite != b.UrlSite ||
            a.HostBDD != b.HostBDD || a.RepertoireDistant != b.RepertoireDistant)
            fuzz::Echec("a site written reads back otherwise", TexteSite(a), TexteSite(b));
    }
    if (relu.Tables.size() != ecrit.Tables.size())
        fuzz::Echec("the tables written read back in another number", fichiers, "");
    // A label without text is not written (a label part without "=" or with an empty text reads
    // as one): the labels that hold a text read back in order, with their languages and texts.
    auto libelles = [](const TListeTextes& textes) {
        std::string r;
        for (const auto& t : textes)
            if (t && !t->Texte.empty())
                r.append(t->CodeLangue).append("=").append(t->Texte).append("\n");
        return r;
    };
    for (size_t i = 0; i < ecrit.Tables.size() && i < relu.Tables.size(); ++i) {
        const std::string a = libelles(ecrit.Tables[i]->Textes);
        const std::string b = libelles(relu.Tables[i]->Textes);
        if (a != b)
            fuzz::Echec("a table's labels read back otherwise", a, b);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static TParamLangues langues;
    ParamLangues = &langues;
    Utf8 = data[0] & 1;
    const bool avecDossiers = data[0] & 2;
    const std::string texte(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The base library's text functions end a text at a NUL byte, as C strings do.
    if (BarreSansSeparateur(texte) || texte.find('\0') != std::string::npos)
        return -1;

    const Fichiers source{fuzz::Chemin("config.conf"), avecDossiers ? fuzz::Chemin("dossiers.conf") : std::string()};
    fuzz::Ecrit(source.config, texte);
    if (avecDossiers)
        fuzz::Ecrit(source.dossiers, texte);

    TGestionnaireBDD lu("BDD");
    Lit(lu, source);
    // The line keeps the kind of a virtual field only with its query: without one, the
    // field reads back as the default kind.
    for (const auto& t : lu.Tables)
        for (const auto& c : t->Champs)
            if (c->Type == "V" && c->Requete.empty())
                c->TypeVirtuel = 1;
    Modifie(lu);
    const Octets neuf = EcritNeuf(lu, avecDossiers);

    // What was written into fresh files reads back the same: the same sites, the same labels of
    // the tables, and written again, the same bytes.
    {
        TGestionnaireBDD relu("BDD");
        Lit(relu, {fuzz::Chemin("neuf.conf"), avecDossiers ? fuzz::Chemin("neuf-dossiers.conf") : std::string()});
        MemesSitesEtLibelles(lu, relu, neuf.Texte());
        const Octets encore = EcritNeuf(relu, avecDossiers);
        if (!(encore == neuf))
            fuzz::Echec("written, read and written again, the description changes", neuf.Texte(), encore.Texte());
    }

    // Written over the files it came from, it reads back the same, and writing what was read
    // settles: at once, or, where the old files held keys twice (a deletion takes one line of
    // a key, a writing replaces the next), within one round per line.
    Octets avant = Ecrit(lu, source);
    const size_t tours = static_cast<size_t>(std::count(texte.begin(), texte.end(), '\n')) + 3;
    for (size_t tour = 0;; ++tour) {
        TGestionnaireBDD relu("BDD");
        Lit(relu, source);
        const Octets releve = EcritNeuf(relu, avecDossiers);
        if (!(releve == neuf))
            fuzz::Echec("written over the old files, the description reads back otherwise", neuf.Texte(),
                        releve.Texte());
        const Octets apres = Ecrit(relu, source);
        if (apres == avant)
            break;
        if (tour == tours)
            fuzz::Echec("writing the description read over itself does not settle", avant.Texte(), apres.Texte());
        avant = apres;
    }
    return 0;
}
