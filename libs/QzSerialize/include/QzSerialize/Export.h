/*
 * Makes the library's classes visible to its users on each platform.
 */
#pragma once

#if !defined(_WIN32)
#define QZ_SERIALIZE_API __attribute__((visibility("default")))
#elif defined(QzSerialize_EXPORTS)
#define QZ_SERIALIZE_API __declspec(dllexport)
#else
#define QZ_SERIALIZE_API __declspec(dllimport)
#endif
