#include "platform/Ini.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_set>

#include "platform/CodePage.h"
#include "platform/Fichiers.h"

namespace plat {

namespace {

bool EstBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view Rogne(std::string_view s)
{
    while (!s.empty() && EstBlanc(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && EstBlanc(s.back()))
        s.remove_suffix(1);
    return s;
}

// One vectorised scan per character (find_first_of tests the two characters byte by byte).
bool ContientFinLigne(std::string_view s)
{
    return !s.empty() && (std::memchr(s.data(), '\r', s.size()) || std::memchr(s.data(), '\n', s.size()));
}

// Positions of the next CR and of the next LF of a text, each searched again only once the
// reading has gone past it: the line ends of a whole file in two scans.
class FinsDeLigne {
public:
    explicit FinsDeLigne(std::string_view texte)
        : texte_(texte), cr_(Cherche('\r', 0)), lf_(Cherche('\n', 0)) {}
    // First CR or LF at or after `depuis`, npos when none.
    size_t Suivante(size_t depuis)
    {
        if (cr_ < depuis)
            cr_ = Cherche('\r', depuis);
        if (lf_ < depuis)
            lf_ = Cherche('\n', depuis);
        return std::min(cr_, lf_);
    }

private:
    size_t Cherche(char c, size_t depuis) const
    {
        if (depuis >= texte_.size())
            return std::string_view::npos;
        const void* p = std::memchr(texte_.data() + depuis, c, texte_.size() - depuis);
        return p ? static_cast<size_t>(static_cast<const char*>(p) - texte_.data()) : std::string_view::npos;
    }

    std::string_view texte_;
    size_t cr_, lf_;
};

// Section and key names without regard to case; compared from the end, where numbered keys
// ("Table1" … "Table2000") differ.
bool MemeNom(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i] && MajusculeAnsi(static_cast<unsigned char>(a[i])) != MajusculeAnsi(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const char* const kUtf8Bom = "\xEF\xBB\xBF";

} // namespace

FichierIni::FichierIni(std::string_view chemin)
    : chemin_(chemin)
{
    Charge();
}

FichierIni::Ligne FichierIni::AnalyseLigne(std::string texte, std::string fin, bool& estEntete,
                                           std::string& nomSection)
{
    Ligne l;
    l.texte = std::move(texte);
    l.fin = std::move(fin);
    estEntete = false;
    std::string_view v(l.texte);
    size_t debut = 0;
    while (debut < v.size() && EstBlanc(v[debut]))
        ++debut;
    if (debut < v.size() && v[debut] == '[') {
        size_t ferme = v.find(']', debut + 1);
        if (ferme != std::string_view::npos) {
            estEntete = true;
            nomSection = std::string(Rogne(v.substr(debut + 1, ferme - debut - 1)));
            return l;
        }
    }
    if (debut < v.size() && v[debut] == ';')
        return l;
    size_t egal = v.find('=', debut);
    if (egal == std::string_view::npos)
        return l;
    std::string_view cle = Rogne(v.substr(debut, egal - debut));
    if (cle.empty())
        return l;
    l.estCle = true;
    l.debutCle = static_cast<size_t>(cle.data() - v.data());
    l.longueurCle = cle.size();
    return l;
}

void FichierIni::Analyse(std::string_view contenu)
{
    sections_.clear();
    sections_.emplace_back();
    size_t i = 0;
    bool premiere = true;
    FinsDeLigne fins(contenu);
    while (i < contenu.size()) {
        size_t j = fins.Suivante(i);
        std::string texte, fin;
        if (j == std::string_view::npos) {
            texte = std::string(contenu.substr(i));
            i = contenu.size();
        } else {
            texte = std::string(contenu.substr(i, j - i));
            size_t longueurFin = (contenu[j] == '\r' && j + 1 < contenu.size() && contenu[j + 1] == '\n') ? 2 : 1;
            fin = std::string(contenu.substr(j, longueurFin));
            i = j + longueurFin;
        }
        // A byte-order mark written by another editor does not hide the first line.
        std::string marque;
        if (premiere && texte.compare(0, 3, kUtf8Bom) == 0) {
            marque = kUtf8Bom;
            texte.erase(0, 3);
        }
        premiere = false;
        bool entete = false;
        std::string nom;
        Ligne l = AnalyseLigne(std::move(texte), std::move(fin), entete, nom);
        if (!marque.empty()) {
            l.texte.insert(0, marque);
            l.debutCle += marque.size();
        }
        if (entete) {
            Section s;
            s.entete = true;
            s.ligneEntete = std::move(l);
            s.nom = std::move(nom);
            sections_.push_back(std::move(s));
        } else {
            sections_.back().lignes.push_back(std::move(l));
        }
    }
}

bool FichierIni::Charge()
{
    modifie_ = false;
    lectureEchouee_ = false;
    erreur_ = 0;
    auto infos = InfosFichier(chemin_);
    existe_ = infos.has_value();
    if (!existe_) {
        Analyse({});
        return true;
    }
    auto contenu = infos->dossier ? std::nullopt : LitFichierEntier(chemin_);
    if (infos->dossier)
        FixeErreurFichier(EISDIR);
    if (!contenu) {
        lectureEchouee_ = true;
        erreur_ = DerniereErreurFichier();
        Analyse({});
        return false;
    }
    Analyse(*contenu);
    return true;
}

FichierIni::Section* FichierIni::ChercheSection(std::string_view nom)
{
    for (auto& s : sections_)
        if (s.entete && MemeNom(s.nom, nom))
            return &s;
    return nullptr;
}

const FichierIni::Section* FichierIni::ChercheSection(std::string_view nom) const
{
    return const_cast<FichierIni*>(this)->ChercheSection(nom);
}

long FichierIni::ChercheCle(const Section& s, std::string_view cle)
{
    for (size_t i = 0; i < s.lignes.size(); ++i)
        if (s.lignes[i].estCle && MemeNom(s.lignes[i].Cle(), cle))
            return static_cast<long>(i);
    return -1;
}

std::string FichierIni::Lit(std::string_view section, std::string_view cle, size_t tailleTampon) const
{
    const Section* s = ChercheSection(Rogne(section));
    if (!s || tailleTampon == 0)
        return {};
    long i = ChercheCle(*s, Rogne(cle));
    if (i < 0)
        return {};
    const Ligne& l = s->lignes[static_cast<size_t>(i)];
    std::string_view valeur = Rogne(std::string_view(l.texte).substr(l.texte.find('=', l.debutCle + l.longueurCle) + 1));
    if (valeur.size() >= 2 && (valeur.front() == '"' || valeur.front() == '\'') && valeur.back() == valeur.front())
        valeur = valeur.substr(1, valeur.size() - 2);
    if (valeur.size() > tailleTampon - 1)
        valeur = valeur.substr(0, tailleTampon - 1);
    return std::string(valeur);
}

bool FichierIni::Contient(std::string_view section, std::string_view cle) const
{
    const Section* s = ChercheSection(Rogne(section));
    return s && ChercheCle(*s, Rogne(cle)) >= 0;
}

void FichierIni::TermineDerniereLigne()
{
    for (auto s = sections_.rbegin(); s != sections_.rend(); ++s) {
        if (!s->lignes.empty()) {
            if (s->lignes.back().fin.empty())
                s->lignes.back().fin = "\r\n";
            return;
        }
        if (s->entete) {
            if (s->ligneEntete.fin.empty())
                s->ligneEntete.fin = "\r\n";
            return;
        }
    }
}

bool FichierIni::Ecrit(std::string_view section, std::string_view cle, std::optional<std::string_view> valeur)
{
    section = Rogne(section);
    cle = Rogne(cle);
    if (section.find(']') != std::string_view::npos || ContientFinLigne(section) || cle.empty() ||
        cle.find('=') != std::string_view::npos || cle.front() == '[' || cle.front() == ';' ||
        ContientFinLigne(cle) || (valeur && ContientFinLigne(*valeur))) {
        erreur_ = EINVAL;
        return false;
    }
    Section* s = ChercheSection(section);
    long i = s ? ChercheCle(*s, cle) : -1;
    if (!valeur) {
        if (i >= 0) {
            s->lignes.erase(s->lignes.begin() + i);
            modifie_ = true;
        }
        return true;
    }
    if (i >= 0) {
        Ligne& l = s->lignes[static_cast<size_t>(i)];
        std::string texte = std::string(l.Cle()) + "=" + std::string(*valeur);
        if (texte != l.texte) {
            l.texte = std::move(texte);
            l.debutCle = 0;
            modifie_ = true;
        }
        return true;
    }
    Ligne nouvelle;
    nouvelle.texte = std::string(cle) + "=" + std::string(*valeur);
    nouvelle.fin = "\r\n";
    nouvelle.estCle = true;
    nouvelle.longueurCle = cle.size();
    if (!s) {
        TermineDerniereLigne();
        Section n;
        n.entete = true;
        n.nom = std::string(section);
        n.ligneEntete.texte = "[" + n.nom + "]";
        n.ligneEntete.fin = "\r\n";
        n.lignes.push_back(std::move(nouvelle));
        sections_.push_back(std::move(n));
    } else {
        // After the last line of the section that is not blank.
        size_t pos = s->lignes.size();
        while (pos > 0 && Rogne(s->lignes[pos - 1].texte).empty())
            --pos;
        Ligne& avant = pos > 0 ? s->lignes[pos - 1] : s->ligneEntete;
        if (avant.fin.empty())
            avant.fin = "\r\n";
        s->lignes.insert(s->lignes.begin() + static_cast<long>(pos), std::move(nouvelle));
    }
    modifie_ = true;
    return true;
}

int FichierIni::EffaceSerie(std::string_view section, std::string_view prefixe, int premier, int dernier)
{
    Section* s = ChercheSection(Rogne(section));
    if (!s || premier > dernier)
        return 0;
    prefixe = Rogne(prefixe);
    std::unordered_set<int> effaces;
    std::vector<Ligne> gardees;
    gardees.reserve(s->lignes.size());
    for (auto& l : s->lignes) {
        bool efface = false;
        if (l.estCle) {
            std::string_view c = l.Cle();
            if (c.size() > prefixe.size() && EgalSansCasse(c.substr(0, prefixe.size()), prefixe)) {
                std::string_view chiffres = c.substr(prefixe.size());
                bool negatif = chiffres.front() == '-';
                if (negatif)
                    chiffres.remove_prefix(1);
                // The text "%d" writes: digits without a leading zero (or "0" alone).
                bool ok = !chiffres.empty() && chiffres.size() <= 10 && (chiffres.size() == 1 || chiffres.front() != '0');
                long long n = 0;
                for (char ch : chiffres) {
                    if (ch < '0' || ch > '9') {
                        ok = false;
                        break;
                    }
                    n = n * 10 + (ch - '0');
                }
                if (negatif)
                    n = -n;
                if (ok && !(negatif && n == 0) && n >= premier && n <= dernier &&
                    effaces.insert(static_cast<int>(n)).second)
                    efface = true;
            }
        }
        if (!efface)
            gardees.push_back(std::move(l));
    }
    s->lignes = std::move(gardees);
    if (!effaces.empty())
        modifie_ = true;
    return static_cast<int>(effaces.size());
}

std::string FichierIni::Contenu() const
{
    std::string out;
    size_t taille = 0;
    for (const auto& s : sections_) {
        taille += s.ligneEntete.texte.size() + 2;
        for (const auto& l : s.lignes)
            taille += l.texte.size() + 2;
    }
    out.reserve(taille);
    for (const auto& s : sections_) {
        if (s.entete)
            out.append(s.ligneEntete.texte).append(s.ligneEntete.fin);
        for (const auto& l : s.lignes)
            out.append(l.texte).append(l.fin);
    }
    return out;
}

bool FichierIni::Sauve()
{
    erreur_ = 0;
    if (lectureEchouee_) {
        erreur_ = EIO;
        return false;
    }
    if (!modifie_)
        return true;
    std::string contenu = Contenu();
    if (!existe_ && contenu.empty()) {
        modifie_ = false;
        return true;
    }
    if (!EcritFichierAtomique(chemin_, contenu)) {
        erreur_ = DerniereErreurFichier();
        return false;
    }
    existe_ = true;
    modifie_ = false;
    return true;
}

std::string LitCleIni(std::string_view fichier, std::string_view section, std::string_view cle, size_t tailleTampon)
{
    return FichierIni(fichier).Lit(section, cle, tailleTampon);
}

bool EcritCleIni(std::string_view fichier, std::string_view section, std::string_view cle,
                 std::optional<std::string_view> valeur)
{
    FichierIni f(fichier);
    if (!f.Ecrit(section, cle, valeur)) {
        FixeErreurFichier(f.Erreur());
        return false;
    }
    if (!f.Sauve()) {
        FixeErreurFichier(f.Erreur());
        return false;
    }
    return true;
}

bool EffaceCleIni(std::string_view fichier, std::string_view section, std::string_view cle)
{
    return EcritCleIni(fichier, section, cle, std::nullopt);
}

bool EffaceSerieIni(std::string_view fichier, std::string_view section, std::string_view prefixe, int premier,
                    int dernier)
{
    FichierIni f(fichier);
    f.EffaceSerie(section, prefixe, premier, dernier);
    if (!f.Sauve()) {
        FixeErreurFichier(f.Erreur());
        return false;
    }
    return true;
}

} // namespace plat
