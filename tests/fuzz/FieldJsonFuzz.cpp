// A described object read from its field-wise JSON, as it comes back from a service or a stored document.

#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "platform/reflection/FieldJson.h"
#include "platform/text/DateTime.h"
#include "platform/text/Json.h"

namespace {

using namespace novaprox;

enum class Cor { Azul, Verde, Vermelho };

struct Lote : Reflected {
    static const ClassInfo& Info() {
        static const ClassInfo info =
            describe<Lote>("Lote").field("Numero", &Lote::Numero).field("Saldo", &Lote::Saldo);
        return info;
    }
    QString Numero;
    int Saldo = 0;
};

struct Produto : Reflected {
    static const ClassInfo& Info() {
        using C = Produto;
        // The members cover the different kinds of value: numbers, text, flag, enumeration, date,
        // bytes, a nested object and a list of objects. Fator has a JSON key that differs from its
        // name, and Descricao has only a getter, so there is no member to read it into.
        static const ClassInfo info = describe<C>("Produto")
                                          .field("IdProduto", &C::IdProduto)
                                          .field("Codigo", &C::Codigo)
                                          .field("Estoque", &C::Estoque)
                                          .field("Preco", &C::Preco)
                                          .field("Ativo", &C::Ativo)
                                          .field("Cor", &C::Cor)
                                          .field("Validade", &C::Validade)
                                          .field("Foto", &C::Foto)
                                          .field("Fator", &C::Fator, JsonKey{"fator_bonificacao"})
                                          .getter("Descricao", &C::Descricao)
                                          .object("Principal", &C::Principal)
                                          .list("Lotes", &C::Lotes);
        return info;
    }
    // Computed from Codigo, so "A1" gives "PA1"; once Codigo is read back, the same text comes out
    // again.
    QString Descricao() const { return "P" + Codigo; }

    int IdProduto = 0;
    QString Codigo;
    qint64 Estoque = 0;
    double Preco = 0;
    bool Ativo = false;
    Cor Cor = Cor::Azul;
    DateTime Validade;
    QByteArray Foto;
    float Fator = 0;
    std::unique_ptr<Lote> Principal;
    std::vector<std::unique_ptr<Lote>> Lotes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<Produto> produto;
    try {
        produto = fromFieldJsonText<Produto>(QString::fromUtf8(fuzz::bytesOf(data, size)));
    } catch (const Exception&) {
        // A text that is refused with an Exception is a normal outcome; any other kind of
        // exception escapes and ends the run.
        return 0;
    }
    if (!produto)
        return 0;
    // What was read writes out, and reads back as the same object.
    const QString written = toFieldJsonText(*produto, Produto::Info());
    // This stands outside the try block, so a refusal of text that the program itself wrote ends
    // the run as a failure.
    const std::unique_ptr<Produto> again = fromFieldJsonText<Produto>(written);
    // The two written forms are compared, not the input, which may differ in spacing or in the
    // order of its keys.
    if (toFieldJsonText(*again, Produto::Info()) != written)
        abort();
    return 0;
}
