#include "platform/Messages.h"

namespace plat {

namespace {
class ServiceMuet : public ServiceMessages {
public:
    void Information(const std::string&, const std::string&) override {}
    void Avertissement(const std::string&, const std::string&) override {}
    void Erreur(const std::string&, const std::string&) override {}
    bool Question(const std::string&, const std::string&) override { return false; }
};
ServiceMuet gMuet;
ServiceMessages* gService = &gMuet;
} // namespace

ServiceMessages& Messages()
{
    return *gService;
}

void InstalleServiceMessages(ServiceMessages* service)
{
    gService = service ? service : &gMuet;
}

FauxServiceMessages::FauxServiceMessages()
{
    InstalleServiceMessages(this);
}

FauxServiceMessages::~FauxServiceMessages()
{
    if (gService == this)
        InstalleServiceMessages(nullptr);
}

void FauxServiceMessages::Information(const std::string& titre, const std::string& texte)
{
    messages.push_back({GenreMessage::Information, titre, texte});
}

void FauxServiceMessages::Avertissement(const std::string& titre, const std::string& texte)
{
    messages.push_back({GenreMessage::Avertissement, titre, texte});
}

void FauxServiceMessages::Erreur(const std::string& titre, const std::string& texte)
{
    messages.push_back({GenreMessage::Erreur, titre, texte});
}

bool FauxServiceMessages::Question(const std::string& titre, const std::string& texte)
{
    messages.push_back({GenreMessage::Question, titre, texte});
    if (reponses.empty())
        return false;
    bool r = reponses.front();
    reponses.pop_front();
    return r;
}

} // namespace plat
