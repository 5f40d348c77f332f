/*
 * Makes public symbols visible outside the library, or imports them in Windows clients.
 */
#pragma once

#if !defined(_WIN32)
#define QARN_GEOMETRY_API __attribute__((visibility("default")))
#elif defined(QARNGeometryModel_EXPORTS)
#define QARN_GEOMETRY_API __declspec(dllexport)
#else
#define QARN_GEOMETRY_API __declspec(dllimport)
#endif
