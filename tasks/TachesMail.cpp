/*
 * Moves the settings of e-mail, mailing and notification tasks between their parameter blocks and
 * plain structures, and builds the lists that the attachment choices draw on. Reading an e-mail or
 * a mailing goes through tables pairing a key with a member, followed by the rules such a pairing
 * cannot express. Writing goes through rows that either write a key or remove it, so that keys of
 * a choice no longer made do not linger. Some reads set only part of the structure, so call Lit on
 * a freshly built one.
 */
#include "tasks/TachesMail.h"

#include <algorithm>

#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"

namespace {

// The dot is part of the test, so the prefix must start the field part: "CLIENT.ID_CLIENT" passes,
// "CLIENT.VALID_X" does not.
bool ContientCleId(std::string_view nom)
{
    return nom.find(".ID_") != std::string_view::npos || nom.find(".PID_") != std::string_view::npos;
}

// Turns a cell the table does not have (null) into an empty text, so callers can compare or test
// it directly.
std::string Cellule(const TListeTabStrings& table, int ligne, int colonne)
{
    const std::string* c = table.DonneCellule(ligne, colonne);
    return c ? *c : std::string();
}

using M = TParamEmail;
using P = TPiecesJointesMail;
using G = TParamEmailing;
using D = TParamDesabonnement;

// The keys read as they stand ("SmtpSiVantorDriveAbsent": on when "1").
constexpr cles::Cle<M> ClesEmail[] = {
    {"Destinataire", &M::Destinataire},
    {"Sujet", &M::Sujet},
    {"Corps", &M::Corps},
    {"Signature", &M::Signature},
    {"DestinataireCC", &M::DestinataireCC},
    {"DestinataireBCC", &M::DestinataireBCC},
    {"SmtpSiVantorDriveAbsent", &M::SmtpSiVantorDriveAbsent},
    {"ZoneEnvoiDirectEmailOutlook", &M::ZoneEnvoiDirectEmailOutlook},
    {"ZoneAccuseReception", &M::ZoneAccuseReception},
};

// Kept apart from the e-mail table because each table points to members of one structure, here the
// nested PJ. The keys of both locations are read whichever one is stored; choosing between them is
// left to the writing side.
constexpr cles::Cle<P> ClesPiecesJointes[] = {
    {"LocalisationPiecesJointes", &P::LocalisationPiecesJointes},
    {"CleRecherchePiecesJointes", &P::CleRecherchePiecesJointes},
    {"ChampRecherchePiecesJointes", &P::ChampRecherchePiecesJointes},
    {"TablePiecesJointes", &P::TablePiecesJointes},
    {"ChampContenuFichierEncapsule", &P::ChampContenuFichierEncapsule},
    {"ChampNomFichierEncapsule", &P::ChampNomFichierEncapsule},
    {"RepertoireBasePiecesJointes", &P::RepertoireBasePiecesJointes},
    {"PiecesJointes", &P::PiecesJointes},
};

// The mailing's keys read as they stand (a missing "DureeAttente" keeps the default; "EmailTestOk"
// only sets the flag).
constexpr cles::Cle<G> ClesEmailing[] = {
    {"FichierMessageHTML", &G::FichierMessageHTML},
    {"FichierDonnees", &G::FichierDonnees},
    {"Sujet", &G::Sujet},
    {"RepertoireBasePiecesJointes", &G::RepertoireBasePiecesJointes},
    {"PiecesJointes", &G::PiecesJointes},
    {"Corps", &G::Corps},
    {"IdZoneCleUnique", &G::IdZoneCleUnique},
    {"DureeAttente", &G::DureeAttente},
    {"NbMailsLot", &G::NbMailsLot},
    {"DelaiEntre2Lots", &G::DelaiEntre2Lots},
    {"UrlGestionnaireTracking", &G::UrlGestionnaireTracking},
    {"ActivationTracking", &G::ActivationTracking},
    {"IdZoneEmailTest", &G::IdZoneEmailTest},
    {"IdZoneEmailRetour", &G::IdZoneEmailRetour},
};

// These keys fill the nested Desabonnement of a mailing, which is why they are not rows of the
// mailing's own table.
constexpr cles::Cle<D> ClesDesabonnement[] = {
    {"UrlDesabonnement", &D::UrlDesabonnement},
    {"UrlConfirmationDesabonnement", &D::UrlConfirmationDesabonnement},
    {"UrlBaseVantorToolDesabonnement", &D::UrlBaseVantorToolDesabonnement},
    {"UrlBaseVantorToolConfirmationDesabonnement", &D::UrlBaseVantorToolConfirmationDesabonnement},
};

} // namespace

void AppliqueEcritures(TtplBlocQRB& bloc, std::initializer_list<TEcritureCle> table)
{
    // Values are views on the caller's strings, valid for the duration of the call, so each row
    // must be applied before returning. If a key appeared twice, the later row would win.
    for (const TEcritureCle& e : table) {
        if (e.Ecrit)
            bloc.EcritParametre(e.Cle, e.Valeur);
        else
            bloc.SupprimeParametre(e.Cle);
    }
}

// The returned view points to a literal and so outlives the call. An explicit "0" matters for
// NotificationEcranOk, which counts as on when the key is absent.
std::string_view TexteDrapeau(bool drapeau)
{
    return drapeau ? "1" : "0";
}

// Sorts the fields of one table into three independent lists; an "A" field can enter both
// NomFichier and Recherche. A null table gives three empty lists.
TChampsPiecesJointes ChampsPiecesJointes(const TTableBDD* table)
{
    TChampsPiecesJointes l;
    if (!table)
        return l;
    for (const auto& c : table->Champs) {
        if (!c)
            continue;
        // Taken in upper case before the name tests, so a field declared in lower case still
        // qualifies. ZonesCleRecherche differs: it tests the identifiers as they are.
        const std::string nom = c->DonneNomMajuscules();
        if (c->Type == "L")
            l.Contenu.push_back(nom);
        if (c->Type == "A" && std::string_view(nom).ends_with("_FICHIER_NOM"))
            l.NomFichier.push_back(nom);
        if (c->Type == "A" && ContientCleId(nom))
            l.Recherche.push_back(nom);
    }
    // The loop runs over pointers, so the members themselves are sorted and not copies of them.
    for (auto* liste : {&l.Contenu, &l.NomFichier, &l.Recherche})
        std::sort(liste->begin(), liste->end());
    return l;
}

std::vector<std::string> ZonesCleRecherche(const TListeTabStrings& zones)
{
    std::vector<std::string> ids;
    // Column 0 holds the identifier. Declaring it inside the condition lets the tested copy be
    // moved into the result.
    for (int i = 0; i < zones.DonneNombre(); ++i)
        if (std::string id = Cellule(zones, i, 0); ContientCleId(id))
            ids.push_back(std::move(id));
    return ids;
}

std::vector<std::string> ZonesDuType(const TListeTabStrings& zones, std::string_view libelle)
{
    std::vector<std::string> ids;
    // Column 1 holds the type label. A row lacking that cell reads as an empty label, so it is
    // kept only when no label is asked for.
    for (int i = 0; i < zones.DonneNombre(); ++i)
        if (libelle.empty() || Cellule(zones, i, 1) == libelle)
            ids.push_back(Cellule(zones, i, 0));
    return ids;
}

// --- E-mail

void TParamEmail::Lit(const TtplBlocQRB& bloc)
{
    const std::string serveur = bloc.LitParametre("Serveur");
    // Anything but "1" or "2", an absent key included, means the local mail program.
    Type = serveur == "1" ? Smtp : serveur == "2" ? Outlook : MailLocal;
    cles::LitBloc<TParamEmail>(bloc, *this, ClesEmail);
    cles::LitBloc<TPiecesJointesMail>(bloc, PJ, ClesPiecesJointes);
}

void TParamEmail::Ecrit(TtplBlocQRB& bloc) const
{
    const bool serveur = Type != MailLocal;
    // Attachment keys depend on both the server type and the location. Any location other than
    // "2", even an empty one, counts as files, and local mail gets neither group.
    const bool fichiers = serveur && !PJ.DansTable();
    const bool table = serveur && PJ.DansTable();
    // Optional texts are removed when empty, whereas Destinataire, Sujet and Corps are written
    // even when empty.
    auto si = [](bool condition, const std::string& valeur) { return condition && !valeur.empty(); };
    // Row order is the order in which new keys are appended, so keep it. With Smtp and location
    // "2", Serveur becomes "1", the filled table keys are written, and RepertoireBasePiecesJointes
    // and PiecesJointes are removed.
    AppliqueEcritures(bloc, {
        {"Serveur", serveur, Type == Outlook ? "2" : "1"},
        {"Destinataire", true, Destinataire},
        {"Sujet", true, Sujet},
        {"Corps", true, Corps},
        {"Signature", si(serveur, Signature), Signature},
        {"LocalisationPiecesJointes", si(serveur, PJ.LocalisationPiecesJointes), PJ.LocalisationPiecesJointes},
        {"RepertoireBasePiecesJointes", si(fichiers, PJ.RepertoireBasePiecesJointes), PJ.RepertoireBasePiecesJointes},
        {"PiecesJointes", si(fichiers, PJ.PiecesJointes), PJ.PiecesJointes},
        {"CleRecherchePiecesJointes", si(table, PJ.CleRecherchePiecesJointes), PJ.CleRecherchePiecesJointes},
        {"ChampRecherchePiecesJointes", si(table, PJ.ChampRecherchePiecesJointes), PJ.ChampRecherchePiecesJointes},
        {"TablePiecesJointes", si(table, PJ.TablePiecesJointes), PJ.TablePiecesJointes},
        {"ChampContenuFichierEncapsule", si(table, PJ.ChampContenuFichierEncapsule), PJ.ChampContenuFichierEncapsule},
        {"ChampNomFichierEncapsule", si(table, PJ.ChampNomFichierEncapsule), PJ.ChampNomFichierEncapsule},
        {"DestinataireCC", si(serveur, DestinataireCC), DestinataireCC},
        {"DestinataireBCC", si(serveur, DestinataireBCC), DestinataireBCC},
        {"SmtpSiVantorDriveAbsent", Type == Outlook && SmtpSiVantorDriveAbsent, "1"},
        {"ZoneEnvoiDirectEmailOutlook", si(Type == Outlook, ZoneEnvoiDirectEmailOutlook), ZoneEnvoiDirectEmailOutlook},
        {"ZoneAccuseReception", !ZoneAccuseReception.empty(), ZoneAccuseReception},
    });
}

// --- Mailing

void TParamEmailing::Lit(const TtplBlocQRB& bloc)
{
    // Saved before the read so that an empty stored duration falls back to the value held until
    // now, "0" in a new object.
    const std::string duree = DureeAttente;
    cles::LitBloc<TParamEmailing>(bloc, *this, ClesEmailing);
    cles::LitBloc<TParamDesabonnement>(bloc, Desabonnement, ClesDesabonnement);
    if (DureeAttente.empty())
        DureeAttente = duree;
    // This flag and EmailUrlRetour are only ever raised here, so a second read into the same
    // object would keep an earlier true.
    if (bloc.LitParametre("EmailTestOk") == "1")
        EmailTestOk = true;
    // The return box has no key of its own; a stored zone is what ticks it.
    if (!IdZoneEmailRetour.empty())
        EmailUrlRetour = true;
    // When a block holds both a body and an HTML file, the body wins, and the next Ecrit removes
    // FichierMessageHTML.
    MessageDansMemo = !Corps.empty();
}

void TParamEmailing::Ecrit(TtplBlocQRB& bloc, const std::function<void()>& apresTracking) const
{
    auto rempli = [](const std::string& v) { return !v.empty(); };
    // Corps and FichierMessageHTML exclude each other: one is written, the other removed. A
    // duration of "0" is not empty and is therefore stored.
    AppliqueEcritures(bloc, {
        {"Corps", MessageDansMemo, Corps},
        {"FichierMessageHTML", !MessageDansMemo, FichierMessageHTML},
        {"FichierDonnees", rempli(FichierDonnees), FichierDonnees},
        {"Sujet", rempli(Sujet), Sujet},
        {"RepertoireBasePiecesJointes", rempli(RepertoireBasePiecesJointes), RepertoireBasePiecesJointes},
        {"PiecesJointes", rempli(PiecesJointes), PiecesJointes},
        {"DureeAttente", rempli(DureeAttente), DureeAttente},
        {"ActivationTracking", ActivationTracking, "1"},
    });
    // Calling an empty std::function would throw, hence the second test. When the callback runs,
    // the keys of the second table have not been updated yet.
    if (ActivationTracking && apresTracking)
        apresTracking();
    const TParamDesabonnement& d = Desabonnement;
    // Flags are stored as "1" or removed, not written as "0". UrlVantorToolTracking is not read by
    // Lit and is dropped at each write, and the return zone is stored only while its box is
    // ticked.
    AppliqueEcritures(bloc, {
        {"UrlDesabonnement", rempli(d.UrlDesabonnement), d.UrlDesabonnement},
        {"UrlBaseVantorToolDesabonnement", d.UrlBaseVantorToolDesabonnement, "1"},
        {"UrlConfirmationDesabonnement", rempli(d.UrlConfirmationDesabonnement), d.UrlConfirmationDesabonnement},
        {"UrlBaseVantorToolConfirmationDesabonnement", d.UrlBaseVantorToolConfirmationDesabonnement, "1"},
        {"NbMailsLot", rempli(NbMailsLot), NbMailsLot},
        {"DelaiEntre2Lots", rempli(DelaiEntre2Lots), DelaiEntre2Lots},
        {"UrlGestionnaireTracking", rempli(UrlGestionnaireTracking), UrlGestionnaireTracking},
        {"IdZoneCleUnique", rempli(IdZoneCleUnique), IdZoneCleUnique},
        {"UrlVantorToolTracking", false},
        {"EmailTestOk", EmailTestOk, "1"},
        {"IdZoneEmailTest", rempli(IdZoneEmailTest), IdZoneEmailTest},
        {"IdZoneEmailRetour", EmailUrlRetour && rempli(IdZoneEmailRetour), IdZoneEmailRetour},
    });
}

// --- Notifications

void TParamNotifications::Lit(const TtplBlocQRB& bloc)
{
    Emetteur = bloc.LitParametre("CodeUtilisateurEmetteur");
    DateHeure = bloc.LitParametre("DateHeureNotification");
    // Both types share the e-mail and SMS keys, so these are read before the type decides which
    // members receive them.
    const bool email = bloc.LitParametre("NotificationEmailOk") == "1";
    const bool sms = bloc.LitParametre("NotificationSmsOk") == "1";
    Externe = bloc.LitParametre("TypeNotificationExterneOk") == "1";
    // Only the members of the stored type are assigned; those of the other type keep what they
    // held. Texts are loaded only for channels that are on.
    if (Externe) {
        EmailExterne = email;
        SmsExterne = sms;
        if (email) {
            AdressesEmail = bloc.LitParametre("AdressesEmailDestinataire");
            Tiers.Titre = bloc.LitParametre("TitreNotification");
            Tiers.Message = bloc.LitParametre("MessageNotification");
        }
        if (sms) {
            TelSms = bloc.LitParametre("TelSmsDestinataire");
            Tiers.MessageSms = bloc.LitParametre("MessageNotificationSms");
        }
    } else {
        CodesDestinataires = bloc.LitParametre("CodesUtilisateursDestinataires");
        // An absent key means on, unlike e-mail and SMS, which need "1". A block holding only
        // NotificationEmailOk "1" thus gives internal screen and e-mail notifications.
        EcranInterne = bloc.LitParametre("NotificationEcranOk") != "0";
        EmailInterne = email;
        SmsInterne = sms;
        // Screen and e-mail share one title and message, so either channel is enough to load them.
        if (EcranInterne || email) {
            Interne.Titre = bloc.LitParametre("TitreNotification");
            Interne.Message = bloc.LitParametre("MessageNotification");
        }
        if (sms)
            Interne.MessageSms = bloc.LitParametre("MessageNotificationSms");
    }
    if (Emetteur.empty())
        Emetteur = EmetteurDefaut;
}

void TParamNotifications::Ecrit(TtplBlocQRB& bloc, std::string_view nomQRB) const
{
    AppliqueEcritures(bloc, {{"CodeUtilisateurEmetteur", true, Emetteur}, {"DateHeureNotification", true, DateHeure}});
    // Each branch also removes the keys that belong to the other type, which cleans the block when
    // the type changes. An external task with e-mail alone keeps its addresses, title and message
    // and loses TelSmsDestinataire and MessageNotificationSms.
    if (Externe)
        AppliqueEcritures(bloc, {
            {"NotificationEcranOk", false},
            {"CodesUtilisateursDestinataires", false},
            {"TypeNotificationExterneOk", true, "1"},
            {"NotificationEmailOk", true, TexteDrapeau(EmailExterne)},
            {"AdressesEmailDestinataire", EmailExterne, AdressesEmail},
            {"MessageNotification", EmailExterne, Tiers.Message},
            {"TitreNotification", EmailExterne, Tiers.Titre},
            {"NotificationSmsOk", true, TexteDrapeau(SmsExterne)},
            {"TelSmsDestinataire", SmsExterne, TelSms},
            {"MessageNotificationSms", SmsExterne, Tiers.MessageSms},
        });
    else
        AppliqueEcritures(bloc, {
            {"TypeNotificationExterneOk", false},
            {"AdressesEmailDestinataire", false},
            {"TelSmsDestinataire", false},
            {"CodesUtilisateursDestinataires", true, CodesDestinataires},
            {"NotificationEcranOk", true, TexteDrapeau(EcranInterne)},
            {"NotificationEmailOk", true, TexteDrapeau(EmailInterne)},
            {"MessageNotification", EcranInterne || EmailInterne, Interne.Message},
            {"TitreNotification", EcranInterne || EmailInterne, Interne.Titre},
            {"NotificationSmsOk", true, TexteDrapeau(SmsInterne)},
            {"MessageNotificationSms", SmsInterne, Interne.MessageSms},
        });
    // Written for both types and not read back by Lit, so the caller has to supply the name at
    // each write.
    bloc.EcritParametre("NotificationNomFichierQRB", nomQRB);
}

bool TParamNotifications::CanalChoisi() const
{
    // Ticks of the other type do not count: EcranInterne starts true, yet switching to external
    // with no external box ticked gives false.
    return Externe ? EmailExterne || SmsExterne : EcranInterne || EmailInterne || SmsInterne;
}
