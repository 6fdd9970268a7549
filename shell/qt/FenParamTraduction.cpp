/*
 * Translates the open dossier's QRB files and table texts from one language to another through a
 * page of the local site. btnTraductionClick locks the window and calls Execute, which checks the
 * conditions, opens the journal and hands the files one by one to TraduitFichier. Each text to
 * translate comes back through the callbacks of the context to DemandeTraduction, which leaves its
 * result in Traduction. Arret, Erreur, NbTextesTraduits and the two file lists carry the outcome
 * to the closing messages. Window events keep running meanwhile, so enCours_ blocks a second run
 * and the closing of the window.
 */
#include "shell/qt/FenParamTraduction.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <filesystem>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Http.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/TravailFond.h"
#include "platform/qt/QtPlatform.h"
#include "publish/SynchroBddDirecte.h"
#include "shell/TextesTraduction.h"
#include "shell/qt/FenAttenteChargementQRB.h"
#include "shell/qt/FenParamLangues.h"
#include "shell/qt/FenPrinc.h"

namespace tx = textes::traduction;

namespace {

// The folder that holds the run's own folder of temporary copies: TEMP, else TMPDIR, else the
// system's.
std::string RepertoireTemporaire()
{
    // A variable that is set but empty counts as missing, and the next one is tried.
    for (const char* nom : {"TEMP", "TMPDIR"})
        if (const char* v = std::getenv(nom); v && *v)
            return v;
    // The overload taking an error code does not throw for a missing folder; the failure shows in
    // ec and leads to /tmp.
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::temp_directory_path(ec);
    return ec ? std::string("/tmp") : p.string();
}

void AfficheAttente(const std::string& titre)
{
    if (FenPrinc)
        FenPrinc->AfficheAttente(titre, -1);
}

void MasqueAttente()
{
    if (FenPrinc)
        FenPrinc->MasqueAttente();
}

} // namespace

TFenParamTraduction::TFenParamTraduction(TFenParamLangues* proprietaire) : TDialogueBase(proprietaire)
{
    setWindowTitle(plat::VersQString(tx::Titre));
    cboLangueSource = new QComboBox(this);
    cboLangueSource->setObjectName("cboLangueSource");
    cboLangueCible = new QComboBox(this);
    cboLangueCible->setObjectName("cboLangueCible");
    cacForcerTraduction = new QCheckBox(plat::VersQString(tx::ForcerTraduction), this);
    cacForcerTraduction->setObjectName("cacForcerTraduction");
    btnTraduction = new QPushButton(plat::VersQString(tx::BoutonTraduction), this);
    btnTraduction->setObjectName("btnTraduction");
    btnOk = new QPushButton(plat::VersQString(tx::Fermer), this);
    btnOk->setObjectName("btnOk");
    auto* info = new QLabel(plat::VersQString(tx::InfoService), this);
    auto* plusieurs = new QLabel(plat::VersQString(tx::InfoPlusieursFois), this);
    auto* conseil = new QLabel(plat::VersQString(tx::Conseil), this);
    for (QLabel* l : {info, plusieurs, conseil})
        l->setWordWrap(true);

    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(plat::VersQString(tx::LangueSource), this), 0, 0);
    grille->addWidget(cboLangueSource, 0, 1);
    grille->addWidget(new QLabel(plat::VersQString(tx::LangueCible), this), 1, 0);
    grille->addWidget(cboLangueCible, 1, 1);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(info);
    principal->addLayout(grille);
    principal->addWidget(cacForcerTraduction);
    principal->addWidget(plusieurs);
    principal->addWidget(conseil);
    principal->addLayout(plat::LigneBoutons({btnTraduction, btnOk}));

    connect(btnTraduction, &QPushButton::clicked, this, &TFenParamTraduction::btnTraductionClick);
    connect(btnOk, &QPushButton::clicked, this, &TFenParamTraduction::accept);

    // Sources are limited to standard codes, while each language of the working copy can be a
    // target. The two combos can thus have different lengths, and one index need not mean the same
    // language in both.
    if (proprietaire) {
        for (const auto& l : proprietaire->Langues) {
            if (!l)
                continue;
            if (TParamLangues::EstLangueStandard(l->Code))
                cboLangueSource->addItem(plat::VersQString(l->Code));
            cboLangueCible->addItem(plat::VersQString(l->Code));
        }
    }
    if (cboLangueSource->count() > 0)
        cboLangueSource->setCurrentIndex(0);
    // Preselects the second language so that the two choices usually differ at first: with
    // languages A and B, A being standard, the window opens on A to B.
    if (cboLangueCible->count() > 0)
        cboLangueCible->setCurrentIndex(cboLangueCible->count() >= 2 ? 1 : 0);
}

TFenParamTraduction::~TFenParamTraduction() { FermeJournal(); }

void TFenParamTraduction::FermeJournal()
{
    // A negative value means no open journal, so a second call does nothing. This matters because
    // Execute and btnTraductionClick both close it.
    if (Journal >= 0)
        plat::FermeBrut(Journal);
    Journal = -1;
}

// OK, Escape and the window's close button are all refused during a run: Execute is still on the
// stack and works with this window's members, so it has to finish first.
bool TFenParamTraduction::ValideOk() { return !enCours_; }

void TFenParamTraduction::reject()
{
    if (!enCours_)
        TDialogueBase::reject();
}

void TFenParamTraduction::closeEvent(QCloseEvent* e)
{
    if (enCours_)
        e->ignore();
    else
        TDialogueBase::closeEvent(e);
}

void TFenParamTraduction::MarqueEnCours(bool enCours)
{
    // The flag guards the code paths and the disabled controls show it to the user; both change
    // together.
    enCours_ = enCours;
    for (QWidget* w : std::initializer_list<QWidget*>{cboLangueSource, cboLangueCible, cacForcerTraduction,
                                                      btnTraduction, btnOk})
        w->setEnabled(!enCours);
}

std::string TFenParamTraduction::PrepareUrl(const TParamSiteWeb& site) { return shell::PrepareUrl(site, https_); }

std::string TFenParamTraduction::PourJournal(const std::string& texte) const
{
    // The journal is kept in UTF-8, so texts of an 8-bit dossier are converted before they are
    // written.
    return utf8_ ? texte : plat::AnsiVersUtf8(texte);
}

void TFenParamTraduction::EcritJournal(std::initializer_list<std::string_view> champs)
{
    // Callers need not check the journal: with none open, the line is dropped.
    if (Journal < 0)
        return;
    const std::string ligne = shell::LigneJournal(champs);
    plat::EcritBrut(Journal, ligne.data(), ligne.size());
}

// Sends one text and waits for its answer. On success the result is in Traduction, in the
// dossier's encoding; on failure Erreur is set, a journal line is written and false is returned.
bool TFenParamTraduction::DemandeTraduction(const std::string& source, const std::string& cible,
                                            const std::string& texte)
{
    Traduction.clear();
    const std::vector<plat::ChampFormulaire> champs = shell::ChampsDemandeTraduction(source, cible, cle_, utf8_, texte);
    Reponse.clear();
    const plat::ClientHttp client(OptionsHttpSiteLocal(https_));
    // The worker thread uses these local values, not the window's members, which the main thread
    // may touch while it processes events.
    const std::string url = UrlTraduction;

    // The request runs on a worker thread; the window's events run meanwhile.
    plat::ReponseHttp reponse;
    {
        QEventLoop boucle;
        plat::TravailFond travail;
        // The queued call matters: if the answer arrives before exec() has started, a direct
        // quit() would be lost and the loop would wait forever, whereas a queued one is delivered
        // once the loop runs. If no thread can be started, the request runs here and blocks the
        // window until it ends.
        if (travail.Lance([&] {
                reponse = client.PostMultipart(url, champs, {});
                QMetaObject::invokeMethod(&boucle, [&boucle] { boucle.quit(); }, Qt::QueuedConnection);
            }))
            boucle.exec();
        else
            reponse = client.PostMultipart(url, champs, {});
        // Waits for the worker to end before reponse is read and before boucle, which the worker
        // still refers to, is destroyed.
        travail.Attends();
    }

    if (!reponse.Reussie()) {
        const std::string echec = plat::RaisonEchecHttp(reponse);
        Erreur = true;
        EcritJournal({tx::JournalErreur, PourJournal(texte), echec});
        return false;
    }
    Reponse = reponse.corps;
    std::string traduction, message;
    // The transfer can succeed and the service still report a failure inside the reply; that
    // message goes to the journal.
    if (!shell::LitReponseTraduction(Reponse, traduction, message)) {
        Erreur = true;
        MessageErreur = message;
        EcritJournal({tx::JournalErreur, PourJournal(texte), MessageErreur});
        return false;
    }
    // A line break from the server would split the QRB line it is written into.
    traduction = shell::TraductionSurUneLigne(std::move(traduction));
    // The answer is in UTF-8, so an 8-bit dossier needs it converted before it is written into its
    // files.
    Traduction = utf8_ ? traduction : plat::Utf8VersAnsi(traduction);
    ++NbTextesTraduits;
    if (FenAttenteChargementQRB)
        FenAttenteChargementQRB->ChangeTitre(std::string(tx::AttenteCompte) + std::to_string(NbTextesTraduits));
    return true;
}

// Returns false only when the user stops the run. A file that cannot be read or written is
// recorded in nonEcrits_ and still returns true, so that Execute goes on to the next one.
bool TFenParamTraduction::TraduitFichier(const shell::TTraductionFichiersQRB& fichier,
                                         const shell::TContexteTraduction& contexte)
{
    if (fichier.FichierTemporaire.empty()) {
        // The run's temporary folder could not be made: the file is left as it is.
        Erreur = true;
        nonEcrits_.push_back(FichierCourant);
        EcritJournal({tx::JournalErreur, PourJournal(FichierCourant), plat::AnsiVersUtf8(tx::EcritureImpossible)});
        return true;
    }
    const std::optional<std::string> contenu = plat::LitFichierEntier(fichier.FichierQRB);
    if (!contenu) {
        Erreur = true;
        nonEcrits_.push_back(FichierCourant);
        EcritJournal({tx::JournalErreur, PourJournal(FichierCourant), plat::AnsiVersUtf8(tx::LectureImpossible)});
        return true;
    }
    bool finale = true;
    // What is noted in finale about the end of the text is given back to JoinLignes, which
    // rebuilds the file.
    std::vector<std::string> lignes = shell::DecoupeLignes(*contenu, &finale);
    // Processing events here lets a click on the stop button reach Arret. If the user then
    // declines to stop, Arret is cleared; otherwise the question would come back at the next call.
    const bool termine = shell::TraduitLignes(lignes, contexte, [this] {
        QCoreApplication::processEvents();
        if (Arret) {
            if (plat::Messages().Question(tx::TitreTraduction, tx::ArreterTraitement))
                return false;
            Arret = false;
        }
        return true;
    });
    // A stop, asked for or pending after the last line, leaves the file as it was.
    if (!termine || Arret)
        return false;
    // The translated text goes to the temporary file, then replaces the QRB file whole.
    const std::string texte = shell::JoinLignes(lignes, finale);
    bool ecrit = plat::EcritFichierAtomique(fichier.FichierTemporaire, texte);
    if (ecrit) {
        // The copy is read back and compared before the QRB file is replaced. If it is missing or
        // differs by a single byte, the QRB file is not written.
        const std::optional<std::string> relu = plat::LitFichierEntier(fichier.FichierTemporaire);
        ecrit = relu && *relu == texte && plat::EcritFichierAtomique(fichier.FichierQRB, *relu);
    }
    // Removed whether or not the replacement succeeded.
    plat::SupprimeFichier(fichier.FichierTemporaire);
    if (ecrit) {
        ecrits_.push_back(FichierCourant);
    } else {
        Erreur = true;
        nonEcrits_.push_back(FichierCourant);
        EcritJournal({tx::JournalErreur, PourJournal(FichierCourant), plat::AnsiVersUtf8(tx::EcritureImpossible)});
    }
    return true;
}

void TFenParamTraduction::btnTraductionClick()
{
    if (enCours_)
        return;
    MarqueEnCours(true);
    Execute();
    // Execute has many early exits, so the clean-up common to them is done here, and the controls
    // are enabled last.
    FermeJournal();
    Fichiers.clear();
    MarqueEnCours(false);
}

void TFenParamTraduction::Execute()
{
    const std::string source = plat::DepuisQString(cboLangueSource->currentText());
    const std::string cible = plat::DepuisQString(cboLangueCible->currentText());
    if (source == cible) {
        plat::Messages().Information(tx::TitreTraduction, tx::LanguesIdentiques);
        return;
    }
    if (!ParamGeneraux || ParamGeneraux->ApiKeyGoogleTraduction.empty()) {
        plat::Messages().Information(tx::TitreTraduction, tx::AucuneCle);
        return;
    }
    if (!plat::Messages().Question(tx::TitreTraduction, plat::Complete(tx::Confirmation, {source, cible})))
        return;
    // The open QRB's changes are saved (or dropped) first: it is reloaded from its file at the end.
    if (FenPrinc && !FenPrinc->ConfirmeEnregistrement())
        return;
    if (!GestionnaireBDD || !DossierOuvert)
        return;
    // Key and encoding are read once, so all requests of a run use the same ones.
    cle_ = ParamGeneraux->ApiKeyGoogleTraduction;
    utf8_ = ParamGeneraux->EstUTF8();
    ecrits_.clear();
    nonEcrits_.clear();
    MessageErreur.clear();

    NbTextesTraduits = 0;
    Arret = false;
    // The wait window takes the input during the run, so that its stop button answers over
    // this modal window.
    TFenAttenteChargementQRB* attente = FenAttenteChargementQRB;
    // Qt applies a change of modality only when the window is next shown, hence the hide() first.
    if (attente) {
        attente->hide();
        attente->setWindowModality(Qt::ApplicationModal);
    }
    AfficheAttente(std::string(tx::AttenteDebut));
    // The button works on Arret itself, which TraduitFichier checks between pieces of work.
    if (attente)
        attente->AfficheBoutonArret(&Arret);
    // Each exit from here on must call this, or the wait window would stay up and keep blocking
    // input. The pointer is compared with the global one because the window may have been
    // destroyed while events were processed.
    auto masque = [attente] {
        MasqueAttente();
        if (attente && FenAttenteChargementQRB == attente) {
            attente->hide();
            attente->setWindowModality(Qt::NonModal);
        }
    };

    const TParamSiteWeb* site = shell::SiteLocalTraduction(*GestionnaireBDD);
    if (!site) {
        masque();
        plat::Messages().Information(tx::TitreTraduction, tx::AucunSite);
        return;
    }
    UrlTraduction = PrepareUrl(*site) + "/traduction.php";

    const std::string repQRB = JoinChemin(DossierOuvert->DonneRepDossier(), "system\\config");
    // The copies go to a folder of the run's own, removed at its end: a file of the same name
    // in the shared temporary folder is not in the way.
    const plat::RepertoireTemporairePrive temporaire(RepertoireTemporaire(), "traduction-");
    Fichiers = shell::ListeTraductionFichiersQRB(repQRB, temporaire.Chemin());

    const std::string repLog = plat::RepertoireProgramme() + "/log";
    // A failed creation is caught below: with no folder, Journal stays negative.
    if (!plat::EstDossier(repLog))
        plat::CreeDossier(repLog);
    const QDateTime maintenant = QDateTime::currentDateTime();
    const QDate d = maintenant.date();
    const QTime t = maintenant.time();
    NomJournal = shell::NomJournalTraduction(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
    // Two runs within one second share the name: the later one follows the earlier one's lines.
    const std::string cheminJournal = repLog + "/" + NomJournal;
    if (plat::EstDossier(repLog))
        Journal = plat::Existe(cheminJournal) ? plat::OuvreBrut(cheminJournal, 2) : plat::CreeBrut(cheminJournal);
    // No journal, no run: Execute leaves before any file has been translated.
    if (Journal < 0 || plat::PositionneBrut(Journal, 0, 2) < 0) {
        FermeJournal();
        masque();
        return;
    }
    EcritJournal({tx::JournalEntete, source, cible});
    Erreur = false;

    shell::TContexteTraduction contexte;
    contexte.source = source;
    contexte.cible = cible;
    contexte.forcer = cacForcerTraduction->isChecked();
    contexte.utf8 = utf8_;
    // Capturing the local codes by reference works because the context is used only while Execute
    // runs. The result travels from DemandeTraduction through the member Traduction.
    contexte.demande = [this, &source, &cible](const std::string& texte, std::string& traduction) {
        if (!DemandeTraduction(source, cible, texte))
            return false;
        traduction = Traduction;
        return true;
    };
    contexte.journal = [this](const std::string& texte, const std::string& traduction) {
        std::string t = traduction;
        // Stepping over the whole replacement keeps a comma inside it, if there is one, from being
        // replaced again without end.
        for (size_t p = 0; (p = t.find(',', p)) != std::string::npos; p += shell::Virgule.size())
            t.replace(p, 1, shell::Virgule);
        EcritJournal({PourJournal(FichierCourant), PourJournal(texte), PourJournal(t)});
    };

    for (const shell::TTraductionFichiersQRB& fichier : Fichiers) {
        FichierCourant = shell::CheminRelatifQRB(repQRB, fichier.FichierQRB);
        if (!TraduitFichier(fichier, contexte))
            break;
    }

    // Table texts follow the files and are skipped after a stop. The structure file is rewritten
    // only if at least one text changed.
    if (!Arret) {
        const bool change = shell::TraduitTextesTables(
            *GestionnaireBDD, contexte,
            [this](const std::string& objet, const std::string& texte, const std::string& traduction) {
                EcritJournal({PourJournal(objet), PourJournal(texte), PourJournal(traduction)});
            });
        const std::string cheminConfig = CheminConfigDossier();
        if (change && !GestionnaireBDD->EffaceEtEcritStructure(cheminConfig)) {
            Erreur = true;
            EcritJournal({tx::JournalErreur, "config.conf", plat::AnsiVersUtf8(tx::EcritureImpossible)});
        }
    }

    // The wait window goes away before the closing questions, and the journal is closed before a
    // message sends the user to it.
    masque();
    FermeJournal();

    bool sauve = true;
    // After an error or a stop, the user sees which files were written and which were not, then
    // decides whether to save the structure. The files listed as written are already on disk, and
    // a "no" does not restore them.
    if (Erreur || Arret) {
        std::string question(Erreur ? tx::Erreurs : tx::ArretUtilisateur);
        question += tx::FichiersDejaEcrits;
        question += std::to_string(ecrits_.size());
        for (const std::string& f : ecrits_)
            question += "\n" + plat::CheminAffichage(f);
        if (!nonEcrits_.empty()) {
            question += tx::FichiersNonEcrits;
            for (const std::string& f : nonEcrits_)
                question += "\n" + plat::CheminAffichage(f);
        }
        sauve = plat::Messages().Question(tx::TitreTraduction, question);
    }
    // With 12 texts translated and a "yes", or no problem at all, the structure is saved and the
    // open QRB is reloaded from its translated file. With 12 texts and a "no", the last message
    // says nothing was saved. With 0 texts the answer makes no difference and the user is told
    // that nothing was translated.
    if (sauve && NbTextesTraduits > 0) {
        GestionnaireBDD->SauveStructure(std::string());
        if (FenPrinc)
            FenPrinc->RechargeQRB(false);
        plat::Messages().Information(tx::TitreTraduction,
                                     std::string(tx::FinProcessus) + std::to_string(NbTextesTraduits) +
                                         std::string(tx::TextesTraduits) + std::string(tx::ConsulterJournal) + "/" +
                                         NomJournal);
    } else if (NbTextesTraduits == 0) {
        plat::Messages().Information(tx::TitreTraduction, tx::AucunTexteTraduit);
    } else {
        plat::Messages().Information(tx::TitreTraduction, tx::AucuneSauvegarde);
    }
}
