// The program group on Windows: three commands to Program Manager over DDE, each in its
// own short conversation; their outcome is not looked at.
#ifdef _WIN32
#include "setup/Instalacion.h"

#include <windows.h>
#include <ddeml.h>

#include <cstdio>

namespace korvo::setup {

namespace {

HDDEDATA CALLBACK SinRespuesta(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR)
{
    return nullptr;
}

// Sets up and tears down a whole DDE session for one command, so nothing carries over between
// calls. When no Program Manager answers, DdeConnect gives null and only the execute step is
// skipped; the instance is still released.
void EnviarComando(const std::string& comando)
{
    DWORD instancia = 0;
    if (DdeInitializeA(&instancia, SinRespuesta, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) return;
    HSZ servicio = DdeCreateStringHandleA(instancia, "PROGMAN", CP_WINANSI);
    HCONV conv = DdeConnect(instancia, servicio, servicio, nullptr);
    DdeFreeStringHandle(instancia, servicio);
    if (conv) {
        // The + 1 sends the terminating NUL along with the text.
        HDDEDATA datos = DdeCreateDataHandle(instancia, (LPBYTE)comando.c_str(), DWORD(comando.size() + 1),
                                             0, nullptr, CF_TEXT, 0);
        // A length of -1 tells DDEML that the first argument is a data handle and not a plain
        // buffer; the call waits at most 1000 ms for Program Manager.
        DdeClientTransaction((LPBYTE)datos, DWORD(-1), conv, nullptr, 0, XTYP_EXECUTE, 1000, nullptr);
        DdeDisconnect(conv);
    }
    DdeUninitialize(instancia);
}

} // namespace

std::vector<std::string> CGrupoProgman::Comandos(const std::string& producto, const std::string& prefijo)
{
    return {"[CreateGroup(" + producto + ")]",
            "[AddItem(" + prefijo + producto + ".exe," + producto + ")]",
            "[ShowGroup(" + producto + ",6)]"};
}

bool CGrupoProgman::Crear(const std::string& producto, const std::string& prefijo)
{
    for (const auto& c : Comandos(producto, prefijo)) EnviarComando(c);
    return true;
}

} // namespace korvo::setup
#endif
