// A SAT vendor's shared library as the tests need one. Its status answer takes the operating state from what follows
// the last ":" of the activation code ("...:1" is blocked by the tax authority).

#include <cstdio>
#include <cstring>

extern "C" __attribute__((visibility("default"))) const char* ConsultarStatusOperacional(int session,
                                                                                         const char* code) {
    static char answer[512];
    const char* colon = std::strrchr(code, ':');
    std::snprintf(answer, sizeof answer,
                  "%d|10000|Resposta com Sucesso|0||900004019|DHCP|||||||||||20261228101500|01.00.00|0.08||||||||%s",
                  session, colon ? colon + 1 : "0");
    return answer;
}
