#include "platform/Ini.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/CodePage.h"
#include "platform/EcritureGroupee.h"
#include "platform/Fichiers.h"

namespace plat {

bool EstBlancIni(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view RogneIni(std::string_view s)
{
    while (!s.empty() && EstBlancIni(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && EstBlancIni(s.back()))
        s.remove_suffix(1);
    return s;
}

namespace {

thread_local uint64_t gExamens = 0;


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

const char* const kUtf8Bom = "\xEF\xBB\xBF";

// Upper case of every byte: names match without regard to case.
const std::array<unsigned char, 256>& Pli()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[static_cast<size_t>(c)] = MajusculeAnsi(static_cast<unsigned char>(c));
        return t;
    }();
    return table;
}

uint32_t HachageNom(std::string_view nom)
{
    const auto& pli = Pli();
    uint64_t h = 14695981039346656037ull;
    for (char c : nom) {
        h ^= pli[static_cast<unsigned char>(c)];
        h *= 1099511628211ull;
    }
    return static_cast<uint32_t>(h ^ (h >> 32));
}

// Compared from the end, where numbered keys ("Table1" … "Table2000") differ.
bool MemeNom(std::string_view a, std::string_view b)
{
    ++gExamens;
    if (a.size() != b.size())
        return false;
    const auto& pli = Pli();
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i] && pli[static_cast<unsigned char>(a[i])] != pli[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

constexpr uint32_t kAucune = UINT32_MAX;

// Names (without regard to case) to the numbers of the lines or sections that carry them:
// open addressing with linear probing, at most half full. The caller tells how to read the
// name of a number.
class IndexNoms {
public:
    struct Entree {
        uint32_t hachage = 0;
        uint32_t premiere = kAucune;   // kAucune: free slot
        uint32_t derniere = kAucune;
    };

    template <class NomDe>
    Entree* Cherche(std::string_view nom, uint32_t hachage, const NomDe& nomDe)
    {
        if (cases_.empty())
            return nullptr;
        const size_t masque = cases_.size() - 1;
        for (size_t i = hachage & masque;; i = (i + 1) & masque) {
            Entree& e = cases_[i];
            if (e.premiere == kAucune)
                return nullptr;
            if (e.hachage == hachage && MemeNom(nomDe(e.premiere), nom))
                return &e;
        }
    }

    // Room for n names without growing.
    void Reserve(size_t n)
    {
        size_t taille = 16;
        while (taille < 2 * n)
            taille *= 2;
        if (nombre_ == 0 && taille > cases_.size())
            cases_.assign(taille, Entree{});
    }

    // A name not in the index yet.
    void Ajoute(uint32_t hachage, uint32_t numero)
    {
        if ((nombre_ + 1) * 2 > cases_.size())
            Agrandit();
        const size_t masque = cases_.size() - 1;
        size_t i = hachage & masque;
        while (cases_[i].premiere != kAucune)
            i = (i + 1) & masque;
        cases_[i] = {hachage, numero, numero};
        ++nombre_;
    }

    // Frees a slot, moving back the entries of the run after it that it would hide.
    void Retire(Entree* e)
    {
        const size_t masque = cases_.size() - 1;
        size_t libre = static_cast<size_t>(e - cases_.data());
        for (size_t j = (libre + 1) & masque; cases_[j].premiere != kAucune; j = (j + 1) & masque) {
            const size_t ideal = cases_[j].hachage & masque;
            const bool resteAvant = libre <= j ? (libre < ideal && ideal <= j) : (libre < ideal || ideal <= j);
            if (!resteAvant) {
                cases_[libre] = cases_[j];
                libre = j;
            }
        }
        cases_[libre] = Entree{};
        --nombre_;
    }

private:
    void Agrandit()
    {
        std::vector<Entree> anciennes(std::max<size_t>(16, cases_.size() * 2));
        anciennes.swap(cases_);
        const size_t masque = cases_.size() - 1;
        for (const Entree& e : anciennes) {
            if (e.premiere == kAucune)
                continue;
            size_t i = e.hachage & masque;
            while (cases_[i].premiere != kAucune)
                i = (i + 1) & masque;
            cases_[i] = e;
        }
    }

    std::vector<Entree> cases_;
    size_t nombre_ = 0;
};

enum FinLigne : uint8_t { SansFin, CrLf, Lf, Cr };

std::string_view TexteFin(uint8_t fin)
{
    switch (fin) {
    case CrLf: return "\r\n";
    case Lf: return "\n";
    case Cr: return "\r";
    default: return {};
    }
}

struct Ligne {
    std::string texte;                      // without its line end
    size_t debutCle = 0, longueurCle = 0;   // trimmed key name in texte
    uint32_t suivante = kAucune;            // next line of the same key name in the section
    uint8_t fin = SansFin;
    bool estCle = false;
    bool effacee = false;                   // deleted: not written
    std::string_view Cle() const { return std::string_view(texte).substr(debutCle, longueurCle); }
    bool Blanche() const { return RogneIni(texte).empty(); }
};

// The lines of a section, in two parts so that a new key is added at the end of a vector:
// `lignes` up to the last line that is not blank (deleted lines stay there as holes, so that
// line numbers hold), then `blanches`, the blank lines after it, last one first.
struct Section {
    bool entete = false;    // false for the lines before the first section
    Ligne ligneEntete;
    std::string nom;        // trimmed name between the brackets
    std::vector<Ligne> lignes;
    std::vector<Ligne> blanches;
    IndexNoms cles;         // first line of each key name

    auto NomDe() const
    {
        return [this](uint32_t n) { return lignes[n].Cle(); };
    }
    IndexNoms::Entree* Cherche(std::string_view cle)
    {
        return cles.Cherche(cle, HachageNom(cle), NomDe());
    }

    Section& Reserve(size_t nombreLignes)
    {
        lignes.reserve(nombreLignes);
        cles.Reserve(nombreLignes);
        return *this;
    }

    // A line read from the file, after every line already there.
    void AjouteLue(Ligne l)
    {
        if (l.Blanche()) {
            blanches.push_back(std::move(l));
            return;
        }
        for (auto& b : blanches)
            lignes.push_back(std::move(b));
        blanches.clear();
        Ajoute(std::move(l));
    }
    // Once every line was read.
    void TermineLecture() { std::reverse(blanches.begin(), blanches.end()); }

    // A line that is not blank at the end of `lignes`.
    void Ajoute(Ligne l)
    {
        const auto n = static_cast<uint32_t>(lignes.size());
        lignes.push_back(std::move(l));
        if (!lignes.back().estCle)
            return;
        const std::string_view cle = lignes[n].Cle();
        const uint32_t h = HachageNom(cle);
        if (IndexNoms::Entree* e = cles.Cherche(cle, h, NomDe())) {
            lignes[e->derniere].suivante = n;
            e->derniere = n;
        } else {
            cles.Ajoute(h, n);
        }
    }

    // Deletes key line n: the next line of its name, if any, becomes the key.
    void Efface(IndexNoms::Entree* e, uint32_t n)
    {
        if (e->premiere == n) {
            if (lignes[n].suivante == kAucune)
                cles.Retire(e);
            else
                e->premiere = lignes[n].suivante;
        } else {
            uint32_t p = e->premiere;
            while (lignes[p].suivante != n)
                p = lignes[p].suivante;
            lignes[p].suivante = lignes[n].suivante;
            if (e->derniere == n)
                e->derniere = p;
        }
        lignes[n].effacee = true;
        lignes[n].texte = std::string();
        RogneFin();
    }

    // Drops the holes and moves the blank lines at the end of `lignes` into `blanches`. A line
    // moved there never comes back, so each one is stepped over once.
    void RogneFin()
    {
        while (!lignes.empty() && (lignes.back().effacee || lignes.back().Blanche())) {
            ++gExamens;
            if (!lignes.back().effacee)
                blanches.push_back(std::move(lignes.back()));
            lignes.pop_back();
        }
    }

    // The last line written, if any.
    Ligne* DerniereLigne()
    {
        if (!blanches.empty())
            return &blanches.front();
        if (!lignes.empty())
            return &lignes.back();
        return entete ? &ligneEntete : nullptr;
    }
};

// Each line of a text with its end: f(text without its end, FinLigne).
template <class F>
void PourChaqueLigne(std::string_view contenu, const F& f)
{
    FinsDeLigne fins(contenu);
    size_t i = 0;
    while (i < contenu.size()) {
        const size_t j = fins.Suivante(i);
        if (j == std::string_view::npos) {
            f(contenu.substr(i), SansFin);
            return;
        }
        if (contenu[j] == '\r' && j + 1 < contenu.size() && contenu[j + 1] == '\n') {
            f(contenu.substr(i, j - i), CrLf);
            i = j + 2;
        } else {
            f(contenu.substr(i, j - i), contenu[j] == '\r' ? Cr : Lf);
            i = j + 1;
        }
    }
}

// "[name]" after blanks (anything may follow the bracket); the name trimmed.
std::optional<std::string_view> NomEntete(std::string_view v)
{
    size_t debut = 0;
    while (debut < v.size() && EstBlancIni(v[debut]))
        ++debut;
    if (debut >= v.size() || v[debut] != '[')
        return std::nullopt;
    const size_t ferme = v.find(']', debut + 1);
    if (ferme == std::string_view::npos)
        return std::nullopt;
    return RogneIni(v.substr(debut + 1, ferme - debut - 1));
}

Ligne AnalyseLigne(std::string texte, uint8_t fin, bool& estEntete, std::string& nomSection)
{
    Ligne l;
    l.texte = std::move(texte);
    l.fin = fin;
    estEntete = false;
    std::string_view v(l.texte);
    if (auto nom = NomEntete(v)) {
        estEntete = true;
        nomSection = std::string(*nom);
        return l;
    }
    size_t debut = 0;
    while (debut < v.size() && EstBlancIni(v[debut]))
        ++debut;
    if (debut < v.size() && v[debut] == ';')
        return l;
    size_t egal = v.find('=', debut);
    if (egal == std::string_view::npos)
        return l;
    std::string_view cle = RogneIni(v.substr(debut, egal - debut));
    if (cle.empty())
        return l;
    l.estCle = true;
    l.debutCle = static_cast<size_t>(cle.data() - v.data());
    l.longueurCle = cle.size();
    return l;
}

} // namespace

uint64_t ExamensIni()
{
    return gExamens;
}

struct FichierIni::Document {
    std::vector<Section> sections;   // [0]: the lines before the first section
    IndexNoms indexSections;         // the first section of each name

    void Analyse(std::string_view contenu);
    Section* ChercheSection(std::string_view nom)
    {
        auto* e = indexSections.Cherche(nom, HachageNom(nom), [this](uint32_t n) {
            return std::string_view(sections[n].nom);
        });
        return e ? &sections[e->premiere] : nullptr;
    }
    Section& AjouteSection(std::string nom, Ligne entete)
    {
        Section& s = sections.emplace_back();
        s.entete = true;
        s.ligneEntete = std::move(entete);
        s.nom = std::move(nom);
        const auto n = static_cast<uint32_t>(sections.size() - 1);
        if (!ChercheSection(sections.back().nom))
            indexSections.Ajoute(HachageNom(sections.back().nom), n);
        return sections.back();
    }
    // A last line without line end gets one, before something is written after it.
    void TermineDerniereLigne()
    {
        for (auto s = sections.rbegin(); s != sections.rend(); ++s) {
            if (Ligne* l = s->DerniereLigne()) {
                if (l->fin == SansFin)
                    l->fin = CrLf;
                return;
            }
        }
    }
};

void FichierIni::Document::Analyse(std::string_view contenu)
{
    sections.clear();
    indexSections = IndexNoms();
    // A first pass counts the lines of each section, so that their tables are made once.
    std::vector<size_t> tailles(1, 0);
    bool premiere = true;
    PourChaqueLigne(contenu, [&](std::string_view v, uint8_t) {
        if (premiere && v.substr(0, 3) == kUtf8Bom)
            v.remove_prefix(3);
        premiere = false;
        if (NomEntete(v))
            tailles.push_back(0);
        else
            ++tailles.back();
    });
    sections.reserve(tailles.size());
    sections.emplace_back().Reserve(tailles[0]);
    premiere = true;
    PourChaqueLigne(contenu, [&](std::string_view v, uint8_t fin) {
        // A byte-order mark written by another editor does not hide the first line.
        const bool marque = premiere && v.substr(0, 3) == kUtf8Bom;
        premiere = false;
        bool entete = false;
        std::string nom;
        Ligne l = AnalyseLigne(std::string(v.substr(marque ? 3 : 0)), fin, entete, nom);
        if (marque) {
            l.texte.insert(0, kUtf8Bom);
            l.debutCle += 3;
        }
        if (entete) {
            sections.back().TermineLecture();
            const size_t numero = sections.size();
            AjouteSection(std::move(nom), std::move(l)).Reserve(tailles[numero]);
        } else {
            sections.back().AjouteLue(std::move(l));
        }
    });
    sections.back().TermineLecture();
}

FichierIni::FichierIni(std::string_view chemin)
    : chemin_(chemin), doc_(std::make_unique<Document>())
{
    Charge();
}

FichierIni::~FichierIni() = default;
FichierIni::FichierIni(FichierIni&&) noexcept = default;
FichierIni& FichierIni::operator=(FichierIni&&) noexcept = default;

bool FichierIni::Charge()
{
    modifie_ = false;
    lectureEchouee_ = false;
    erreur_ = 0;
    auto infos = InfosFichier(chemin_);
    existe_ = infos.has_value();
    if (!existe_) {
        doc_->Analyse({});
        return true;
    }
    // The lines are copied out of the bytes read, which need no clearing beforehand.
    std::unique_ptr<char[]> tampon;
    const auto taille = infos->dossier ? std::nullopt : LitFichierDans(chemin_, tampon);
    if (infos->dossier)
        FixeErreurFichier(EISDIR);
    if (!taille) {
        lectureEchouee_ = true;
        erreur_ = DerniereErreurFichier();
        doc_->Analyse({});
        return false;
    }
    doc_->Analyse(std::string_view(tampon.get(), *taille));
    return true;
}

std::string FichierIni::Lit(std::string_view section, std::string_view cle, size_t tailleTampon) const
{
    Section* s = doc_->ChercheSection(RogneIni(section));
    if (!s || tailleTampon == 0)
        return {};
    const IndexNoms::Entree* e = s->Cherche(RogneIni(cle));
    if (!e)
        return {};
    const Ligne& l = s->lignes[e->premiere];
    std::string_view valeur = RogneIni(std::string_view(l.texte).substr(l.texte.find('=', l.debutCle + l.longueurCle) + 1));
    if (valeur.size() >= 2 && (valeur.front() == '"' || valeur.front() == '\'') && valeur.back() == valeur.front())
        valeur = valeur.substr(1, valeur.size() - 2);
    if (valeur.size() > tailleTampon - 1)
        valeur = valeur.substr(0, tailleTampon - 1);
    return std::string(valeur);
}

bool FichierIni::Contient(std::string_view section, std::string_view cle) const
{
    Section* s = doc_->ChercheSection(RogneIni(section));
    return s && s->Cherche(RogneIni(cle));
}

bool FichierIni::Ecrit(std::string_view section, std::string_view cle, std::optional<std::string_view> valeur)
{
    section = RogneIni(section);
    cle = RogneIni(cle);
    if (section.find(']') != std::string_view::npos || ContientFinLigne(section) || cle.empty() ||
        cle.find('=') != std::string_view::npos || cle.front() == '[' || cle.front() == ';' ||
        ContientFinLigne(cle) || (valeur && ContientFinLigne(*valeur))) {
        erreur_ = EINVAL;
        return false;
    }
    Section* s = doc_->ChercheSection(section);
    IndexNoms::Entree* e = s ? s->Cherche(cle) : nullptr;
    if (!valeur) {
        if (e) {
            s->Efface(e, e->premiere);
            modifie_ = true;
        }
        return true;
    }
    if (e) {
        Ligne& l = s->lignes[e->premiere];
        const std::string_view ancienne = l.texte;
        const std::string_view nom = l.Cle();
        if (ancienne.size() != nom.size() + 1 + valeur->size() || ancienne.substr(0, nom.size()) != nom ||
            ancienne[nom.size()] != '=' || ancienne.substr(nom.size() + 1) != *valeur) {
            std::string texte;
            texte.reserve(nom.size() + 1 + valeur->size());
            texte.append(nom).append(1, '=').append(*valeur);
            l.texte = std::move(texte);
            l.debutCle = 0;
            modifie_ = true;
        }
        return true;
    }
    Ligne nouvelle;
    nouvelle.texte.reserve(cle.size() + 1 + valeur->size());
    nouvelle.texte.append(cle).append(1, '=').append(*valeur);
    nouvelle.fin = CrLf;
    nouvelle.estCle = true;
    nouvelle.longueurCle = cle.size();
    if (!s) {
        doc_->TermineDerniereLigne();
        Ligne entete;
        entete.texte.append(1, '[').append(section).append(1, ']');
        entete.fin = CrLf;
        s = &doc_->AjouteSection(std::string(section), std::move(entete));
    } else {
        // After the last line of the section that is not blank.
        Ligne& avant = s->lignes.empty() ? s->ligneEntete : s->lignes.back();
        if (avant.fin == SansFin)
            avant.fin = CrLf;
    }
    s->Ajoute(std::move(nouvelle));
    modifie_ = true;
    return true;
}

int FichierIni::EffaceSerie(std::string_view section, std::string_view prefixe, int premier, int dernier)
{
    Section* s = doc_->ChercheSection(RogneIni(section));
    if (!s || premier > dernier)
        return 0;
    prefixe = RogneIni(prefixe);
    std::unordered_set<int> effaces;
    // Blank lines hold no key: `lignes` only. Deleting can only shorten it from the end.
    for (uint32_t n = 0; n < s->lignes.size(); ++n) {
        ++gExamens;
        const Ligne& l = s->lignes[n];
        if (!l.estCle || l.effacee)
            continue;
        std::string_view c = l.Cle();
        if (c.size() <= prefixe.size() || !EgalSansCasse(c.substr(0, prefixe.size()), prefixe))
            continue;
        std::string_view chiffres = c.substr(prefixe.size());
        bool negatif = chiffres.front() == '-';
        if (negatif)
            chiffres.remove_prefix(1);
        // The text "%d" writes: digits without a leading zero (or "0" alone).
        bool ok = !chiffres.empty() && chiffres.size() <= 10 && (chiffres.size() == 1 || chiffres.front() != '0');
        long long v = 0;
        for (char ch : ok ? chiffres : std::string_view()) {
            if (ch < '0' || ch > '9') {
                ok = false;
                break;
            }
            v = v * 10 + (ch - '0');
        }
        if (negatif)
            v = -v;
        if (ok && !(negatif && v == 0) && v >= premier && v <= dernier && effaces.insert(static_cast<int>(v)).second)
            s->Efface(s->Cherche(c), n);
    }
    if (!effaces.empty())
        modifie_ = true;
    return static_cast<int>(effaces.size());
}

// Each line that Sauve writes, in file order: `ecrit(texte, fin)`.
template <class F>
void FichierIni::PourChaqueLigneEcrite(F&& ecrit) const
{
    auto ligne = [&ecrit](const Ligne& l) { ecrit(std::string_view(l.texte), TexteFin(l.fin)); };
    for (const auto& s : doc_->sections) {
        if (s.entete)
            ligne(s.ligneEntete);
        for (const auto& l : s.lignes)
            if (!l.effacee)
                ligne(l);
        for (auto l = s.blanches.rbegin(); l != s.blanches.rend(); ++l)
            ligne(*l);
    }
}

std::string FichierIni::Contenu() const
{
    size_t taille = 0;
    PourChaqueLigneEcrite([&taille](std::string_view texte, std::string_view fin) { taille += texte.size() + fin.size(); });
    std::string out;
    out.reserve(taille);
    PourChaqueLigneEcrite([&out](std::string_view texte, std::string_view fin) { out.append(texte).append(fin); });
    return out;
}

std::vector<std::string_view> FichierIni::LignesSection(std::string_view section) const
{
    std::vector<std::string_view> lignes;
    const Section* s = doc_->ChercheSection(RogneIni(section));
    if (!s || !s->entete)
        return lignes;
    lignes.reserve(s->lignes.size() + s->blanches.size());
    for (const auto& l : s->lignes)
        if (!l.effacee)
            lignes.emplace_back(l.texte);
    for (auto l = s->blanches.rbegin(); l != s->blanches.rend(); ++l)
        lignes.emplace_back(l->texte);
    return lignes;
}

bool FichierIni::Sauve()
{
    return Enregistre(nullptr);
}

bool FichierIni::Sauve(EcritureGroupee& groupe)
{
    return Enregistre(&groupe);
}

bool FichierIni::Enregistre(EcritureGroupee* groupe)
{
    // A file that could not be read is never overwritten: the reading's error is the failure's.
    if (lectureEchouee_) {
        if (erreur_ == 0)
            erreur_ = EIO;
        if (groupe)
            groupe->Refuse(chemin_, erreur_);
        return false;
    }
    erreur_ = 0;
    if (!modifie_)
        return true;
    bool vide = true;
    PourChaqueLigneEcrite([&vide](std::string_view texte, std::string_view fin) {
        vide = vide && texte.empty() && fin.empty();
    });
    if (!existe_ && vide) {
        modifie_ = false;
        return true;
    }
    const auto lignes = [this](EcritureTamponnee& e) {
        PourChaqueLigneEcrite([&e](std::string_view texte, std::string_view fin) {
            e.Ajoute(texte);
            e.Ajoute(fin);
        });
    };
    const bool ecrit = groupe ? groupe->Ajoute(chemin_, lignes) : EcritFichierAtomique(chemin_, lignes);
    if (!ecrit) {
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
