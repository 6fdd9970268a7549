#include "support/ServeurVsftpdTest.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "support/ServeursLocaux.h"
#include "support/TestSupport.h"

namespace vttest {

namespace fs = std::filesystem;

namespace {

// The authority and the server's certificate: the sections openssl takes their extensions from.
constexpr const char* ConfigurationCertificats =
    "[req]\ndistinguished_name = dn\n[dn]\n"
    "[autorite]\nbasicConstraints = critical,CA:TRUE\nkeyUsage = critical,keyCertSign,cRLSign\n"
    "subjectKeyIdentifier = hash\n"
    "[serveur]\nbasicConstraints = critical,CA:FALSE\nkeyUsage = critical,digitalSignature\n"
    "extendedKeyUsage = serverAuth\nsubjectAltName = IP:127.0.0.1,DNS:localhost\n"
    "subjectKeyIdentifier = hash\nauthorityKeyIdentifier = keyid\n";

} // namespace

ServeurVsftpdTest::ServeurVsftpdTest(std::string racine, std::string refusees)
    : racine_(std::move(racine)), refusees_(std::move(refusees))
{
    Demarre();
    if (!Pret() && !indisponible_ && !travail_.empty())
        raison_ += "\n" + Journal();
}

void ServeurVsftpdTest::Demarre()
{
    if (::geteuid() != 0) {
        indisponible_ = true;
        raison_ = "vsftpd needs root here";
        return;
    }
    const ProgrammeServeur vsftpd = TrouveServeur("usr/sbin/vsftpd");
    if (vsftpd.chemin.empty()) {
        indisponible_ = true;
        raison_ = "vsftpd not found (scripts/serveurs-test.sh unpacks it)";
        return;
    }
    std::error_code ec;
    fs::create_directories(racine_, ec);
    char modele[] = "/tmp/vt-vsftpd-XXXXXX";
    if (!mkdtemp(modele)) {
        raison_ = "no temporary folder";
        return;
    }
    travail_ = modele;
    const std::string journal = travail_ + "/demarrage.log";

    // The throw-away authority, and the server's key and certificate it signs.
    WriteBytes(travail_ + "/certificats.cnf", ConfigurationCertificats);
    const std::string cnf = travail_ + "/certificats.cnf";
    std::random_device alea;
    const std::string serie = std::to_string(alea() & 0x7fffffff);
    const std::vector<std::vector<std::string>> etapes = {
        {"/usr/bin/openssl", "req", "-x509", "-config", cnf, "-extensions", "autorite", "-newkey", "ec", "-pkeyopt",
         "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", travail_ + "/autorite.key", "-out", Autorites(),
         "-days", "2", "-subj", "/CN=vt-test-autorite"},
        {"/usr/bin/openssl", "req", "-new", "-config", cnf, "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-keyout", travail_ + "/serveur.key", "-out", travail_ + "/serveur.csr", "-subj", "/CN=127.0.0.1"},
        {"/usr/bin/openssl", "x509", "-req", "-in", travail_ + "/serveur.csr", "-CA", Autorites(), "-CAkey",
         travail_ + "/autorite.key", "-set_serial", serie, "-days", "2", "-extfile", cnf, "-extensions", "serveur",
         "-out", travail_ + "/serveur.pem"},
    };
    for (const auto& etape : etapes)
        if (!ReussitJournalise(etape, journal)) {
            raison_ = "openssl failed: " + ReadBytes(journal);
            return;
        }

    // The system's accounts and groups, plus the throw-away user (a uid no account has), who owns
    // the served folder; a shadow file with that user alone; a PAM service that checks its password.
    const std::string hash = EmpreinteMotDePasse(motDePasse_);
    if (hash.empty()) {
        raison_ = "crypt failed";
        return;
    }
    const std::string comptes = LignesComptes("/etc/passwd");
    const int uid = UidLibre(comptes, 60200);
    const std::string id = std::to_string(uid);
    WriteBytes(travail_ + "/passwd", comptes + utilisateur_ + ":x:" + id + ":" + id + "::" + racine_ + ":/bin/sh\n");
    const std::string groupes = LignesComptes("/etc/group");
    WriteBytes(travail_ + "/group", groupes + utilisateur_ + ":x:" + id + ":\n");
    EcritShadow(travail_, utilisateur_, hash);
    if (::chown(racine_.c_str(), static_cast<uid_t>(uid), static_cast<gid_t>(uid)) != 0) {
        raison_ = "chown of the served folder failed";
        return;
    }
    fs::create_directories(travail_ + "/pam.d", ec);
    WriteBytes(travail_ + "/pam.d/vt-vsftpd", "auth required pam_unix.so\naccount required pam_unix.so\n"
                                              "session required pam_permit.so\n");
    // Where vsftpd shuts its unprivileged helper: empty, root's.
    fs::create_directories(travail_ + "/vide", ec);

    const int port = PortLibre();
    std::ostringstream config;
    config << "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nlisten_port=" << port << "\n"
           << "background=NO\n"
           << "anonymous_enable=NO\nlocal_enable=YES\nwrite_enable=YES\nlocal_umask=022\n"
           << "chroot_local_user=YES\nallow_writeable_chroot=YES\n"
           << "pam_service_name=vt-vsftpd\nsecure_chroot_dir=" << travail_ << "/vide\n"
           << "ssl_enable=YES\nrsa_cert_file=" << travail_ << "/serveur.pem\nrsa_private_key_file=" << travail_
           << "/serveur.key\n"
           << "force_local_data_ssl=YES\nforce_local_logins_ssl=YES\n"
           // vsftpd's own default (DES-CBC3-SHA) is refused by today's OpenSSL.
           << "ssl_ciphers=HIGH\n"
           << "pasv_enable=YES\npasv_address=127.0.0.1\nport_enable=NO\n"
           // The process namespace of the test stands in for vsftpd's own isolation and sandbox,
           // which a container may refuse.
           << "isolate=NO\nisolate_network=NO\nseccomp_sandbox=NO\n"
           << "xferlog_enable=YES\nlog_ftp_protocol=YES\nvsftpd_log_file=" << travail_ << "/vsftpd.log\n";
    if (!refusees_.empty())
        config << "cmds_denied=" << refusees_ << "\n";
    WriteBytes(travail_ + "/vsftpd.conf", config.str());

    // The shell stays as the namespace's first process (vsftpd does not stand being it): its end
    // ends every process of the namespace.
    const pid_t pid = LanceJournalise(
        {"/usr/bin/unshare", "--mount", "--propagation", "private", "--pid", "--fork", "--kill-child", "/bin/sh", "-c",
         "mount --bind \"$1\" /etc/passwd && mount --bind \"$2\" /etc/group && mount --bind \"$3\" /etc/shadow && "
         "mount --bind \"$4\" /etc/pam.d && \"$5\" \"$6\"",
         "sh", travail_ + "/passwd", travail_ + "/group", travail_ + "/shadow", travail_ + "/pam.d", vsftpd.chemin,
         travail_ + "/vsftpd.conf"},
        journal, EnvironnementServeur(vsftpd));
    if (pid <= 0) {
        raison_ = "unshare could not start";
        return;
    }
    pid_ = pid;
    raison_ = AttendServeur(pid_, port, "vsftpd", journal);
    if (raison_.empty())
        port_ = port;
}

std::string ServeurVsftpdTest::Journal() const
{
    return ReadBytes(travail_ + "/vsftpd.log");
}

void ServeurVsftpdTest::Arrete()
{
    if (pid_ > 0) {
        // The namespace's first process, killed: the kernel ends the others before it is reaped,
        // and unshare ends with it.
        const std::string enfants = ReadBytes("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) + "/children");
        const long premier = std::atol(enfants.c_str());
        kill(static_cast<pid_t>(premier > 0 ? premier : pid_), SIGKILL);
        int etat = 0;
        waitpid(static_cast<pid_t>(pid_), &etat, 0);
        pid_ = 0;
    }
    port_ = 0;
}

ServeurVsftpdTest::~ServeurVsftpdTest()
{
    Arrete();
    if (!travail_.empty()) {
        std::error_code ec;
        fs::remove_all(travail_, ec);
    }
}

} // namespace vttest
