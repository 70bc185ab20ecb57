/*
 * Keeps open or closed flags in a vector that is searched by exact name. Each flag has its own
 * allocation, so a TSemaforo pointer survives growth of the vector and ends only when its entry is
 * removed.
 */
#include "core/context/USistema.SemaforoHelper.h"

#include <algorithm>

#include "platform/Lists.h"

namespace novaprox {

int TSistemaSemaforoHelper::AdicionaClasseSemaforo(const QString& className) {
    if (GetSemaforo(className))
        return -1;
    lista_.push_back(std::make_unique<TSemaforo>(TSemaforo{className}));
    // The index is the position in the list; removing an earlier flag shifts it.
    return static_cast<int>(lista_.size()) - 1;
}

bool TSistemaSemaforoHelper::RemoveSemaforo(const QString& className) {
    // The argument may be the name of the very entry that goes.
    std::erase_if(lista_, [className](const auto& flag) { return flag->ClassName == className; });
    return true;
}

TSemaforoSituacao TSistemaSemaforoHelper::GetSituacaoSemaforo(const QString& className) const {
    const TSemaforo* flag = GetSemaforo(className);
    // A new flag starts open but an unknown name reads as closed, so a name must be added before
    // it can read as open.
    return flag ? flag->Situacao : tsFechado;
}

TSemaforo* TSistemaSemaforoHelper::GetSemaforo(int index) const {
    return itemAt(lista_, index).get();
}

TSemaforo* TSistemaSemaforoHelper::GetSemaforo(const QString& className) const {
    const auto found = std::ranges::find(lista_, className, &TSemaforo::ClassName);
    return found == lista_.end() ? nullptr : found->get();
}

bool TSistemaSemaforoHelper::setState(const QString& className, TSemaforoSituacao state) {
    TSemaforo* flag = GetSemaforo(className);
    if (flag)
        flag->Situacao = state;
    return flag != nullptr;
}

}  // namespace novaprox
