/*
 * Binds the status function of a vendor's shared library at run time and calls it with text
 * converted to and from the library's bytes. load must succeed first, since it sets the function
 * pointer that the query tests.
 */
#include "platform/fiscal/SatLibrary.h"

#include <dlfcn.h>

#include "platform/fiscal/DeviceError.h"
#include "platform/text/Windows1252.h"

namespace novaprox {

SatSharedLibrary::~SatSharedLibrary() {
    if (handle_)
        dlclose(handle_);
}

void SatSharedLibrary::load(const QString& library) {
    if (library.trimmed().isEmpty())
        throw DeviceError("Biblioteca do SAT não informada.");
    // Vendors' libraries may leave threads running: the library stays mapped after dlclose.
    void* handle = dlopen(library.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle)
        throw DeviceError(QString("Não foi possível carregar a biblioteca do SAT %1: %2")
                              .arg(library, QString::fromLocal8Bit(dlerror())));
    // Kept in locals until the function is found, so a library without it is closed again and the
    // members stay unchanged.
    const auto status = reinterpret_cast<StatusFunction>(dlsym(handle, "ConsultarStatusOperacional"));
    if (!status) {
        dlclose(handle);
        throw DeviceError("A biblioteca do SAT não exporta ConsultarStatusOperacional: " + library);
    }
    handle_ = handle;
    consultarStatusOperacional_ = status;
}

QString SatSharedLibrary::consultarStatusOperacional(int sessao, const QString& codigoDeAtivacao) {
    if (!consultarStatusOperacional_)
        throw DeviceError("Biblioteca do SAT não carregada.");
    QByteArray code = toWindows1252(codigoDeAtivacao);
    const char* answer = consultarStatusOperacional_(sessao, code.constData());
    code.fill('\0');
    // qstrlen takes null as length 0, so without this test a missing answer would pass as an empty
    // text.
    if (!answer)
        throw DeviceError("O SAT não respondeu.");
    return decodeText(QByteArrayView(answer, qstrlen(answer)));
}

}  // namespace novaprox
