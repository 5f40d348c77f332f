/*
 * Makes `QARN_API` symbols visible outside the library; on Windows, `QARNModel_EXPORTS` selects
 * export over import.
 */
#pragma once

#if !defined(_WIN32)
#define QARN_API __attribute__((visibility("default")))
#elif defined(QARNModel_EXPORTS)
#define QARN_API __declspec(dllexport)
#else
#define QARN_API __declspec(dllimport)
#endif
