#pragma once
// "Mise à jour de la base de données locale": applies the saved database description to the
// local site's database (sync_exec.php, then the jrs_sql.php passes) and lists the server's
// lines in its journal. The requests run outside the GUI thread, so the window stays
// responsive and can be closed at any time (a reply arriving later is dropped); the window owns
// their threads, and destroying it annuls the request under way and waits for its thread.
// The update starts when the event loop first runs after construction (the modal run).
// It sets the caller's failure mark when the local site was not updated (closing it before the
// update ended included); it stays open until "Fermer" or Escape.
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"
#include "platform/TravailFond.h"
#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPushButton;
class QTimer;
class TParamSiteWeb;

class TFenSynchroBddDirecteLocale : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `echec`: the caller's failure mark, set (never cleared) on failure. `jeuCaracteres`:
    // empty, or the new character set the database is converted to.
    TFenSynchroBddDirecteLocale(QWidget* proprietaire, bool& echec, std::string jeuCaracteres);
    ~TFenSynchroBddDirecteLocale() override;

    // No request under way and none to come.
    bool Termine() const { return termine_; }
    // The journal lines, 8-bit.
    std::vector<std::string> LignesJournal() const;

    // Closed before the update ended (a request still under way or a pass to come): the local
    // database was not brought in line, so the caller's failure mark is set.
    void done(int resultat) override;

private:
    void LanceMiseAJour();
    void ExecuteScriptSql();
    void FinMiseAJourStructure(const plat::ReponseHttp& r, const std::string& url);
    void FinScriptSql(const plat::ReponseHttp& r, const std::string& url);
    void AjouteJournal(const std::string& ligne);
    void Echec(const std::string& url, const plat::ReponseHttp& r, bool boite);
    using FinRequete = void (TFenSynchroBddDirecteLocale::*)(const plat::ReponseHttp&, const std::string&);
    // GET in a worker thread; `fin` runs on the GUI thread once the reply is in.
    void Envoie(const std::string& url, FinRequete fin);
    void SurveilleRequete();

    TParamSiteWeb* SiteLocal = nullptr;     // not owned
    std::string RepertoireBase;
    std::string RepertoireDossier;
    std::string CheminDossierLocal;
    std::string OptionJeuCaracteres;
    bool* EchecMiseAJour;
    std::string UrlBase;
    plat::OptionsHttp OptionsClient;
    bool PremiereReponse = true;
    bool termine_ = false;

    struct RequeteEnCours;
    std::shared_ptr<RequeteEnCours> requete_;   // shared with its worker thread
    QTimer* surveillance_ = nullptr;
    // Asked when the window goes: the request under way ends at once.
    plat::Arret arret_;
    // Last: the requests' threads are waited for before anything else goes.
    plat::TravauxFond requetes_;

    // The controls, each named after its field.
    QListWidget* lstListeEvts = nullptr;
    QPushButton* btnOk = nullptr;   // "Fermer"
};
